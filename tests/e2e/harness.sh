# Sourced by every end-to-end test, whose first argument is the executable. It gives the test a
# display, a window manager and a directory ($work, also the current one) of its own, and takes them
# down again however the test ends. A test waits for what it expects to see; it never sleeps.
#
#   E2E_SCREEN=1280x720   the size of the display
#   E2E_SHOTS=<folder>    keeps the screenshots, among them one of a failure
#   E2E_PATIENCE=60       how many seconds to wait for anything
set -euo pipefail

program=$(realpath "${1:?usage: $0 <path of tarvone>}")
work=$(mktemp -d)
shots=$(realpath "${E2E_SHOTS:-$work}")
readonly patience=${E2E_PATIENCE:-60} # the default suits a sanitizer build on a busy machine
processes=()

teardown() {
    local i
    for ((i = ${#processes[@]} - 1; i >= 0; i--)); do
        kill "${processes[i]}" 2>/dev/null || true
        wait "${processes[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}

# screenshot <name>
screenshot() {
    import -window root "$shots/$1.png"
}

fail() {
    echo "FAILED: $*" >&2
    echo "The active window is \"$(active_title)\". The program wrote:" >&2
    cat "$work/program.log" >&2 || true
    screenshot failure || true
    exit 1
}

# wait_until <command...>: repeats the command until it succeeds.
wait_until() {
    local deadline=$((SECONDS + patience))
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.02
    done
}

active_title() {
    xdotool getactivewindow getwindowname 2>/dev/null || true
}

title_matches() {
    [[ $(active_title) == $1 ]]
}

# expect_window <pattern>: waits until the active window's title matches the shell pattern.
expect_window() {
    wait_until title_matches "$1"
}

window_changed_from() {
    local active
    active=$(xdotool getactivewindow 2>/dev/null) && [[ $active != "$1" ]]
}

# Whether display, window manager and program are all waiting for input, three times in a row. On
# a busy machine a key that is sent while the focus is on its way to another window gets lost.
all_are_idle() {
    local pid state
    for _ in 1 2 3; do
        for pid in "${processes[@]}"; do
            read -r _ _ state _ 2>/dev/null <"/proc/$pid/stat" || continue
            [[ $state != [RD] ]] || return 1
        done
        sleep 0.01
    done
}

# press <key...>, in xdotool's spelling: alt+f Return
press() {
    local key
    for key; do
        wait_until all_are_idle
        xdotool key "$key"
    done
}

# press_for_next_window <key...>: presses, then waits until another window is the active one. For
# windows that their titles do not tell apart.
press_for_next_window() {
    local before
    before=$(xdotool getactivewindow)
    press "$@"
    wait_until window_changed_from "$before"
}

type_text() {
    wait_until all_are_idle
    xdotool type -- "$1"
}

start_program() {
    "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    processes+=("$program_pid")
    expect_window Tarvone
}

# Builds the log(p)-h diagram of a fluid with its default set-up, and waits for its window.
build_diagram() {
    press alt+f n l
    expect_window '*Current refrigerant: R11'
    type_text "$1"
    expect_window "*Current refrigerant: $1"
    press Return
    expect_window 'Tarvone - \[Log(p)-h diagram*'
}

program_has_ended() {
    ! kill -0 "$program_pid" 2>/dev/null
}

# Leaves through the exit prompt, and fails unless the program ends cleanly.
exit_program() {
    press alt+x
    expect_window Confirm
    press alt+y
    wait_for_the_end
}

# Leaves as exit_program does, where one diagram holds work that no file holds: after the exit
# prompt the program asks about that work, and the answer is Don't save.
exit_program_dropping_work() {
    press alt+x
    expect_window Confirm
    press_for_next_window alt+y
    expect_window Confirm
    press alt+d
    wait_for_the_end
}

wait_for_the_end() {
    wait_until program_has_ended
    wait "$program_pid" || fail "the program ended with status $?"
    unset 'processes[-1]'
}

start_display() {
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x720}x24" -nolisten tcp -noreset \
        3>"$work/display" 2>"$work/xvfb.log" &
    processes+=($!)
    wait_until grep -qs . "$work/display"
    export DISPLAY=:$(<"$work/display")

    # Alt+drag is the program's, not the window manager's.
    sed 's/button="A-/button="W-/' /etc/xdg/openbox/rc.xml >"$work/rc.xml"
    openbox --sm-disable --config-file "$work/rc.xml" --startup "touch $work/managed" \
        >"$work/openbox.log" 2>&1 &
    processes+=($!)
    wait_until test -e "$work/managed"
}

trap teardown EXIT
trap 'exit 1' INT TERM
cd "$work"

export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= LC_ALL=C.UTF-8
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
export CUPS_SERVER=/nonexistent # no printer, so that printing makes a PDF file
unset WAYLAND_DISPLAY
start_display
