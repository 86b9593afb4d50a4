# escapetime in the desktop menu, in its manual page and as an icon.
set(MENU_NAME "Fluchtzeitbilder")
set(MENU_COMMENT "Apfelmännchen und Julia-Mengen von z → z² − c nach der Fluchtzeit färben")
# Its line in the chooser of the page.
set(CHOOSER_LINE "Fluchtzeit-Bilder von z → z² − c: das Apfelmännchen mit Ausschnitten und das Verhulst-Bild, Julia-Mengen zu gewähltem oder eingebautem c, Bahnen mit ihren Periodenpunkten, eine Galerie gespeicherter Bilder")
set(MENU_KEYWORDS "Fraktal;Apfelmännchen;Mandelbrot;Julia;Fluchtzeit;Orbit;")
set(MANUAL_MOUSE "In escapetime beantwortet ein Klick die Fragen nach den Ecken eines Fensters, nach dem Rechteck eines Details, nach der Konstanten c, nach dem Startpunkt eines Orbits und nach dem c des Null-Orbits.")
# The icon: the start Apfelmännchen in escape-time colours.
set(ICON_KEYS [[a\r100\rj\r]])
set(ICON_SQUARE 112 18 436)
set(ICON_BACKGROUND opaque)
# The keys that end the program right after its start (the package test
# types them in the window started by the menu launcher).
set(QUIT_KEYS "e ")
