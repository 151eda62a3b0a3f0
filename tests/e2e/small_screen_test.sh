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

start_program
expect_whole '*Current refrigerant: R11' alt+f n l
expect_whole 'Settings for IX-Diagram' alt+f n i
expect_whole 'Set properties for saturation table*' alt+f n s
expect_whole 'Set properties for table*' alt+f n t

press alt+f n l
expect_window '*Current refrigerant: R11'
press Return
expect_window 'Tarvone - \[Log(p)-h diagram*'
expect_whole 'Page & printer setup' alt+f a
expect_whole 'Plot format' alt+r p
expect_whole 'Y-axis options' alt+r y
expect_whole 'Edit curve-type:*' alt+r a
expect_whole 'Cycle input' alt+o i
expect_whole 'Input cycle data' alt+o d
exit_program
