# generator in the desktop menu, in its manual page and as an icon.
set(MENU_NAME "Generatoren")
set(MENU_COMMENT "Cantor-Mengen, selbstähnliche Kurven aus Generatoren und die Lebesgue-Funktion")
# Its line in the chooser of the page.
set(CHOOSER_LINE "Cantor-Mengen aus einem Muster, selbstähnliche Kurven aus sechzehn eingebauten oder eingegebenen Generatoren, die Lebesgue-Funktion, Teilungspunkte, die Ähnlichkeitsdimension")
set(MENU_KEYWORDS "Fraktal;Cantor;Koch;Kurve;Generator;Lebesgue;Dimension;")
set(MANUAL_MOUSE "generator fragt nach keinem Punkt eines Bildes; die Maus hat dort keine Aufgabe.")
# The icon: the Koch island at stage 4.
set(ICON_KEYS [[a15\r2\rnjjj]])
set(ICON_SQUARE 191 81 310)
set(ICON_BACKGROUND transparent)
# The keys that end the program right after its start (the package test
# types them in the window started by the menu launcher).
set(QUIT_KEYS "e")
