#!/usr/bin/env bash
# A diagram opened from its file and changed goes back into that file on closing with Save, Return,
# Return; one that was only looked at closes without a question.
source "$(dirname "$0")/harness.sh"

readonly diagram='Tarvone - \[Log(p)-h diagram: R134a, * - own.plt\]'

open_own_plot() {
    press alt+f o l
    expect_window Open
    type_text "$work/own.plt"
    press Return
    expect_window "$diagram"
}

start_program
build_diagram R134a
press ctrl+s
expect_window 'Save As'
type_text "$work/own"
press Return
wait_until test -e own.plt
expect_window 'Tarvone - \[Log(p)-h diagram*' # the focus is back from the dialog
press alt+f c
expect_window Tarvone

open_own_plot
press alt+f c
expect_window Tarvone

open_own_plot
press alt+o i
expect_window 'Cycle input'
type_text -10
press Tab Tab Tab Tab Tab Tab
type_text 40
press Return
expect_window "$diagram"
saved=$(stat -c %s own.plt)
press alt+f c
expect_window Confirm
press alt+s
expect_window 'Save As'
press_for_next_window Return # the name offered is the file's own
expect_window 'Save As'      # the question whether to replace it
press Return
expect_window Tarvone
[[ $(stat -c %s own.plt) -gt $saved ]] || fail "own.plt does not hold the cycle"
exit_program
