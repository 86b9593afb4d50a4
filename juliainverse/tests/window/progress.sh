# juliainverse in its window, during long work: the preimage tree of the
# fixed point 1 of c = 0 up to a stage that runs longer than half a second
# (stage 23 or later: 2^24 points and more): the band below the picture
# shows the stage's label and bar while it runs, and never reaches the
# picture (an F12 picture taken meanwhile has no band); the title names the
# stage; after it the picture is the one a headless run of the same keys
# draws, pixel for pixel.
#
#   run_window_test.sh build/juliainverse/juliainverse juliainverse/tests/window/progress.sh

title_is() { [ "$(window_title)" = "$1" ]; }

console_with_text() {  # SHOT: black at the top left, text in row 2
    [ "$(screen_pixel "$1" 0 0)" = "#000000" ] && [ "$(count_other "$1" "#000000" 640x16+0+56)" -gt 0 ]
}

# The band: darkened (white shows as #4F4F67), the yellow outline of the
# bar right of the label.
progress_shown() {  # SHOT
    [ "$(count_colour "$1" "#4F4F67" 640x16+0+464)" -gt 2000 ] &&
        [ "$(count_colour "$1" "#FFFF55" 430x8+204+468)" -gt 800 ]
}

wait_for_screenshot_match 10 "the menu" console_with_text
type_keys "uk0\n0\nj1\n"   # the tree of c = 0 from the fixed point z1 = 1; stage 1
poll 10 "stage 1" title_is "juliainverse — Urbildbaum, Stufe 1"
stage=1
while [ "$stage" -lt 22 ]; do  # the short stages, each well under a second
    stage=$((stage + 1))
    type_keys "j"
    poll 30 "stage $stage" title_is "juliainverse — Urbildbaum, Stufe $stage"
done

seen=""
keys="uk0\\r0\\rj1\\r$(printf 'j%.0s' $(seq 2 22))"
while [ -z "$seen" ] && [ "$stage" -lt 25 ]; do
    stage=$((stage + 1))
    keys="${keys}j"
    type_keys "j"
    poll 30 "stage $stage to begin" title_is "juliainverse — Urbildbaum, Stufe $stage"
    # Screenshots while the stage runs: the old file holds 2^stage points
    # until the stage has copied the new one over it.
    running() { [ "$(file_size oldjulia)" -lt $((12 << (stage + 1))) ]; }
    while running; do
        SHOT_ROUND=$((SHOT_ROUND + 1))
        take_screenshot "work-$SHOT_ROUND"
        if progress_shown "work-$SHOT_ROUND"; then
            seen="work-$SHOT_ROUND"
            save_with_f12 juliainverse png
            [ "$(count_colour "$SAVED" "#4F4F67")" = "0" ] && [ "$(count_colour "$SAVED" "#FFFF55")" = "0" ] ||
                fail "the band reached the picture: $SAVED"
            break
        fi
    done
    log "stage $stage: ${seen:-no band seen while it ran}"
done
[ -n "$seen" ] || fail "no progress band seen during stages 23 to $stage"
log "the band showed the work ($SHOTS/$seen-screen.png)"

stage_asked() {  # SHOT: the question after the stage, no band
    [ "$(count_colour "$1" "#4F4F67" 640x16+0+464)" = "0" ] && [ "$(count_other "$1" "#FFFFFF" 640x8+0+471)" -gt 0 ]
}
poll 60 "stage $stage to end" eval '[ "$(file_size oldjulia)" -eq $((12 << (stage + 1))) ]'
wait_for_screenshot_match 30 "the question after stage $stage" stage_asked
rm -f "$SAVED"
save_with_f12 juliainverse png
window_picture="$SAVED"
rm -f "$PROGRAM_DIR/oldjulia" "$PROGRAM_DIR/newjulia"  # room for the headless run's files

headless="$WORK/headless"
mkdir -p "$headless"
# Status 3: the keys are used up while the program waits for the next.
(cd "$headless" && "$(dirname "$PROGRAM")/../tools/fraktale-bild" juliainverse tree.png "$keys"; [ $? -eq 3 ]) \
    >"$WORK/headless.log" 2>&1 || fail "the headless run failed: $(cat "$WORK/headless.log")"
rm -f "$headless/oldjulia" "$headless/newjulia"
differing="$(differing_pixels "$window_picture" "$headless/tree.png")"
[ "$differing" = "0" ] || fail "the window's picture differs from the headless one in $differing pixels"
log "stage $stage is the headless one"
type_keys "n"
wait_for_screenshot_match 10 "the menu again" console_with_text
