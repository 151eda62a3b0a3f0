#!/usr/bin/env bash
# On 1280 x 720 pixels at a scale factor of 2, every large dialog lies whole on the screen, with
# its buttons in reach.
source "$(dirname "$0")/harness.sh"
export QT_SCALE_FACTOR=2

# expect_whole <title pattern> <key...>: opens a dialog, checks it and closes it again.
expect_whole() {
    local before x y width height
    before=$(active_title)
    press "${@:2}"
    expect_window "$1"
    read -r x y width height < <(xwininfo -id "$(xdotool getactivewindow)" |
        awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
             /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
    # The title bar above the client area must be on the screen too.
    ((x >= 0 && y > 0 && x + width <= 1280 && y + height <= 720)) ||
        fail "\"$1\" lies at ${x},${y} and is ${width} x ${height} pixels"
    press Escape
    expect_window "${before//[/\\[}"
}

# shoot <file>: the active window's content, wherever it lies.
shoot() {
    wait_until all_are_idle
    import -window "$(xdotool getactivewindow)" "$1"
}

start_program
expect_whole '*Current refrigerant: R11' alt+f n l

# A dialog that was scrolled opens again at its top, with its tabs where a click expects them.
press alt+f n l
expect_window '*Current refrigerant: R11'
type_text R134a
expect_window '*Current refrigerant: R134a'
shoot opened.png
read -r width height < <(xwininfo -id "$(xdotool getactivewindow)" |
    awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w, h}')
xdotool mousemove --window "$(xdotool getactivewindow)" $((width - 30)) $((height / 2)) \
    click --repeat 6 5
xdotool mousemove 0 0 # away from the scroll bar, which is lit while it is pointed at
shoot scrolled.png
[[ $(compare -metric AE opened.png scrolled.png null: 2>&1 || true) != 0 ]] ||
    fail "the set-up dialog did not scroll"
press Escape
expect_window Tarvone
press alt+f n l
expect_window '*Current refrigerant: R134a'
shoot reopened.png
[[ $(compare -metric AE opened.png reopened.png null: 2>&1 || true) == 0 ]] ||
    fail "the set-up dialog opened again where it was scrolled to"
press Escape
expect_window Tarvone
expect_whole 'Settings for IX-Diagram' alt+f n i
expect_whole 'Set properties for saturation table*' alt+f n s
expect_whole 'Set properties for table*' alt+f n t
expect_whole Open alt+f o l

press alt+f n l
expect_window '*Current refrigerant: R134a'
press Return
expect_window 'Tarvone - \[Log(p)-h diagram*'
expect_whole 'Save As' ctrl+s
expect_whole 'Page & printer setup' alt+f a
expect_whole 'Plot format' alt+r p
expect_whole 'Y-axis options' alt+r y
expect_whole 'Edit curve-type:*' alt+r a
expect_whole 'Cycle input' alt+o i
expect_whole 'Input cycle data' alt+o d
exit_program
