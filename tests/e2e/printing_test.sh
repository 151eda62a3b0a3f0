#!/usr/bin/env bash
# While a diagram with a large curve prints, the "Printing" notice stands painted on the screen,
# not as an empty frame with the plot showing through.
source "$(dirname "$0")/harness.sh"

readonly diagram='Tarvone - \[Log(p)-h diagram*'
readonly notice_colour='#EFEFEF' # the window colour of Qt's own palette, which the harness gives

# A zigzag of 400 000 points across the dome, which takes the printer a while.
awk 'BEGIN { for (i = 0; i < 400000; i++) printf "%.5f %.5f\n", 200 + (i % 1000) / 5, 1 + (i % 997) / 110 }' \
    >large.dat

start_program
build_diagram R134a

press alt+f Down Down Down Down Return # Load Curve...
expect_window Open
type_text "$work/large.dat"
press Return
expect_window 'Select columns'
press Down Tab
type_text 2
press Return
expect_window "$diagram"

notice_shown() {
    notice=$(xdotool search --onlyvisible --name '^Printing$' 2>/dev/null | head -n 1) && [[ -n $notice ]]
}

# notice_painted: whether most of the notice has its own colour; false once it is gone.
notice_painted() {
    local share
    import -window "$notice" notice.png 2>/dev/null || return 1
    share=$(convert notice.png -fill black +opaque "$notice_colour" -fill white -opaque "$notice_colour" \
        -format '%[fx:mean]' info:)
    awk -v share="$share" 'BEGIN { exit !(share > 0.5) }'
}

press ctrl+p
expect_window Print
press Return
wait_until notice_shown
until notice_painted; do
    xdotool search --onlyvisible --name '^Printing$' >/dev/null 2>&1 ||
        fail "the Printing notice was never painted"
done
screenshot printing
wait_until test -e print.pdf
expect_window "$diagram"

# The loaded curve is work that no file holds.
exit_program_dropping_work
