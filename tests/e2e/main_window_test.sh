#!/usr/bin/env bash
# The program starts, shows its help and its about box, and ends only when told to.
source "$(dirname "$0")/harness.sh"

start_program
screenshot main_window

press alt+h c
expect_window '*Help*'
screenshot help
press alt+F4
expect_window Tarvone

press_for_next_window alt+h a
screenshot about
press_for_next_window Return

press alt+x
expect_window Confirm
press alt+n
expect_window Tarvone

# An open help window does not keep the program alive.
main_window=$(xdotool getactivewindow)
press alt+h i
expect_window '*Help*'
xdotool windowactivate --sync "$main_window"
exit_program
