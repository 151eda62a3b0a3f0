#!/usr/bin/env bash
# random_input.sh <path of tarvone> [seconds [seed]]: random clicks, drags and keys. The program must
# survive them, still answer, and end cleanly. Dialogs that reach the file system are cancelled.
source "$(dirname "$0")/../e2e/harness.sh"

seconds=${2:-120}
RANDOM=${3:-1}
keys=(Return Return Tab Tab Tab shift+Tab ctrl+Tab space Up Down Down Left Right Delete Escape
      KP_Add F9 ctrl+c 0 1 2 5 9 minus period e x)
menus=(e d v r r o o w)
modifiers=(ctrl shift alt ctrl+shift)
documents=(l l i s t)

random_step() {
    local x=$((RANDOM % 1280)) y=$((40 + RANDOM % 650)) modifier=${modifiers[RANDOM % 4]}
    case $((RANDOM % 20)) in
    0) xdotool key alt+f n "${documents[RANDOM % 5]}" sleep 0.3 key Return ;;
    1 | 2 | 3) xdotool key "alt+${menus[RANDOM % 8]}" key --repeat $((1 + RANDOM % 9)) Down key Return ;;
    4) xdotool mousemove $((40 + RANDOM % 460)) 57 click 1 ;; # the tool bar
    5 | 6) xdotool mousemove $x $y click 1 ;;
    7 | 8) xdotool mousemove $((400 + x / 3)) $((200 + y / 2)) click 1 ;; # where dialogs are
    9) xdotool mousemove $x $y click --repeat 2 --delay 20 1 ;;
    10) xdotool mousemove $x $y click 3 ;;
    11 | 12) xdotool keydown "$modifier" mousemove $x $y mousedown 1 \
        mousemove $((RANDOM % 1280)) $((40 + RANDOM % 650)) mouseup 1 keyup "$modifier" ;;
    *) xdotool key "${keys[RANDOM % ${#keys[@]}]}" ;;
    esac
}

is_main_window_active() {
    [[ $(xdotool getactivewindow 2>/dev/null) == "$main_window" ]]
}

start_program
main_window=$(xdotool getactivewindow)
steps=0
for ((deadline = SECONDS + seconds; SECONDS < deadline; steps++)); do
    program_has_ended && fail "the program ended after $steps steps"
    case $(active_title) in
    Open | 'Save As' | File | 'Save curve'* | Print | Confirm | *Help) press Escape ;;
    '') xdotool windowactivate "$main_window" ;;
    *) random_step ;;
    esac
    sleep 0.03
done

back_out() {
    press Escape Escape
    xdotool windowactivate "$main_window"
    is_main_window_active
}
asked_or_ended() {
    program_has_ended || title_matches Confirm
}

answered_or_ended() {
    program_has_ended || window_changed_from "$1"
}

# Leaves through the exit prompt, then answers Don't save for each diagram that holds unsaved work.
leave_dropping_all_work() {
    local question
    press alt+x
    expect_window Confirm
    question=$(xdotool getactivewindow)
    press alt+y
    questions=0
    while :; do
        wait_until answered_or_ended "$question"
        wait_until asked_or_ended
        program_has_ended && break
        question=$(xdotool getactivewindow)
        press alt+d
        ((++questions))
    done
    wait_for_the_end
}

wait_until back_out
press Escape Escape
leave_dropping_all_work
echo "Survived $steps steps; $questions diagrams with unsaved work were dropped on leaving."
