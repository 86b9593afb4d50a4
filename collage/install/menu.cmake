# collage in the desktop menu, in its manual page and as an icon.
set(MENU_NAME "Collagen")
set(MENU_COMMENT "Collagen aus affinen Kontraktionen bauen, speichern und iterieren")
# Its line in the chooser of the page.
set(CHOOSER_LINE "Collagen aus bis zu fünf affinen Kontraktionen, ihre Dateien und ihre Iteration")
set(MENU_KEYWORDS "Fraktal;Collage;IFS;Abbildung;Farn;Polygon;")
set(MANUAL_MOUSE "In collage beantwortet ein Klick die Fragen nach den Ecken eines Polygons, nach den Bilddreiecken und nach den Punkten der Abbildungskonstruktion.")
# The icon: Gras at phi = 20 degrees, stage 16.
set(ICON_KEYS [[4\r20\r\r\ri2\r jjjjjjjjjjjjjjj]])
set(ICON_SQUARE 243 126 260)
set(ICON_BACKGROUND transparent)
# The keys that end the program right after its start (the package test
# types them in the window started by the menu launcher).
set(QUIT_KEYS "0\\n")
