# limitset in the desktop menu, in its manual page and as an icon.
set(MENU_NAME "Grenzmengen")
set(MENU_COMMENT "Grenzmengen affiner Abbildungssysteme Stufe für Stufe zeichnen")
# Its line in the chooser of the page.
set(CHOOSER_LINE "Grenzmengen von siebzehn eingebauten Systemen affiner Abbildungen, Stufe für Stufe aus zehn Startmengen; die einzelnen Abbildungen mit ihren Daten; die Ähnlichkeitsdimension")
set(MENU_KEYWORDS "Fraktal;Grenzmenge;Attraktor;IFS;Sierpinski;Farn;Dimension;")
set(MANUAL_MOUSE "limitset fragt nach keinem Punkt eines Bildes; die Maus hat dort keine Aufgabe.")
# The icon: Barnsley's fern at stage 20, a square of the screen around it.
set(ICON_KEYS [[14\ri10\r jjjjjjjjjjjjjjjjjjj]])
set(ICON_SQUARE 222 52 360)
set(ICON_BACKGROUND transparent)
# The keys that end the program right after its start (the package test
# types them in the window started by the menu launcher).
set(QUIT_KEYS "0\\n")
