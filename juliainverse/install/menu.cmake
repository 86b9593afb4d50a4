# juliainverse in the desktop menu, in its manual page and as an icon.
set(MENU_NAME "Julia-Mengen rückwärts")
set(MENU_COMMENT "Julia-Mengen von z → z² − c durch Rückwärtsiteration, mit Galerie und Orbits")
# Its line in the chooser of the page.
set(CHOOSER_LINE "Julia-Mengen von z → z² − c durch Rückwärtsiteration: der Urbildbaum eines Fixpunkts und die Urbilder einer ganzen Kreisscheibe, Stufe für Stufe; sechzehn Galeriekonstanten mit ihren Daten, ein Überblick über die Parameterebene, gefüllte Julia-Mengen und Bahnen")
set(MENU_KEYWORDS "Fraktal;Julia;Urbild;Rückwärtsiteration;Orbit;Fixpunkt;")
set(MANUAL_MOUSE "In juliainverse beantwortet ein Klick die Fragen nach der Konstanten c, nach dem Startpunkt eines Orbits und nach dem c des Null-Orbits.")
# The icon: the preimages of a disc for c = 0.12 + 0.74i, stage 9.
set(ICON_KEYS [[i0.12\r0.74\rj2\rjjjjjjjjjj]])
set(ICON_SQUARE 145 65 350)
set(ICON_BACKGROUND transparent)
# The keys that end the program right after its start (the package test
# types them in the window started by the menu launcher).
set(QUIT_KEYS "e ")
