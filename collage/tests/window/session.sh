# collage in its window: a polygon chosen point by point on the graphics
# screen (the coordinates typed into the input band), stored under a name,
# the construction display, and g = 0.
#
#   run_window_test.sh build/collage/collage collage/tests/window/session.sh

[ "$(window_title)" = "collage" ] || fail "the window is titled '$(window_title)', expected 'collage'"

# Console: black at the top left, text in row 2 (" Auswahl (g) der Collage ...").
console_with_text() {  # SHOT
    [ "$(screen_pixel "$1" 0 0)" = "#000000" ] && [ "$(count_other "$1" "#000000" 640x16+0+56)" -gt 0 ]
}
picture_shown() { [ "$(screen_pixel "$1" 0 0)" = "#FFFFFF" ]; }

# The grid of the unit square in light grey (colour 7): 22 lines of about
# 350 pixels.
grid_shown() {  # SHOT
    picture_shown "$1" && [ "$(count_colour "$1" "#AAAAAA")" -gt 6000 ]
}
# The triangle (0,0), (1,0), (0,1) in cyan (colour 3): about 355 + 342 + 355
# pixels, besides the cyan texts.
triangle_shown() {  # SHOT
    picture_shown "$1" && [ "$(count_colour "$1" "#00AAAA" 640x400+0+60)" -gt 1000 ]
}

wait_for_screenshot_match 10 "the collage selection" console_with_text
type_keys "5\n"   # selbstdefiniert
type_keys "pc"    # Polygon-Initiator, Polygonkonstruktion
wait_for_screenshot_match 10 "the grid of the point choice" grid_shown

# Three vertices, each typed as x and y and accepted; "weitere Punktwahl"
# answered j twice, then n.
type_keys "0\n0\nj"
type_keys "j1\n0\nj"
type_keys "j0\n1\nj"
type_keys "n"
wait_for_screenshot_match 10 "the chosen triangle" triangle_shown
type_keys "j"     # the polygon is accepted

wait_for_screenshot_match 10 "the name prompt" console_with_text
save_with_f12 collage txt
grep -q "Unter welchem Namen polstr soll das Polygon pol abgespeichert werden?" "$SAVED" ||
    fail "the console does not ask for the name: $(grep -v '^ *$' "$SAVED" | tail -n 3)"
grep -q "neues Polygon" "$SAVED" || fail "the name field does not start from 'neues Polygon'"

type_keys "dreieck\n"
expect_file dreieck.pol
expect_file Polygone
[ "$(file_size dreieck.pol)" -eq 122 ] || fail "dreieck.pol has $(file_size dreieck.pol) bytes, expected 122"
[ "$(od -An -tx1 -N2 "$PROGRAM_DIR/dreieck.pol" | tr -d ' ')" = "0300" ] || fail "dreieck.pol does not hold 3 vertices"
[ "$(file_size Polygone)" -eq 256 ] || fail "Polygone has $(file_size Polygone) bytes, expected one name record"

# The construction display: the grid and the triangle (no maps yet).
wait_for_screenshot_match 10 "the construction display" triangle_shown
type_keys " "
wait_for_screenshot_match 10 "the collage selection again" console_with_text
type_keys "0\n"   # g = 0 ends the program at once
expect_exit_code 0 10
