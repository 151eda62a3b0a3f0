#!/usr/bin/env bash
# A diagram with a cycle, a text and a restyled family is saved, reopened, exported and printed, and
# all that it gives is read back by other programs. Then all four kinds of window are open at once.
source "$(dirname "$0")/harness.sh"

readonly diagram='Tarvone - \[Log(p)-h diagram*'

# save_as <file name> <key...>: runs a saving command and answers its file dialog.
save_as() {
    local before
    before=$(active_title)
    press "${@:2}"
    expect_window 'Save As'
    type_text "$work/$1"
    press Return
    wait_until test -e "$1"
    expect_window "${before//[/\\[}"
}

# enter <value...>: types each value and tabs on; "" passes a field by.
enter() {
    local value
    for value; do
        [[ -z $value ]] || type_text "$value"
        press Tab
    done
}

clipboard_has() {
    timeout 5 xclip -selection clipboard -out -target "$1" >clipboard 2>/dev/null && test -s clipboard
}

pixels_that_differ() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

start_program

build_diagram R134a
save_as plain.bmp ctrl+i

# A cycle, and its report.
press alt+o i
expect_window 'Cycle input'
enter -10 5 "" "" "" 0.7 40 2
press Return
expect_window "$diagram"
press alt+o c
expect_window 'Cycle info*R134a'
press alt+c
wait_until clipboard_has UTF8_STRING
grep -qxF 'COP [-] = 2.89' clipboard || fail "the report reads $(<clipboard)"
press Escape
expect_window "$diagram"

# A text, and wider isotherms.
press alt+d t
wait_until all_are_idle
xdotool mousemove 200 260 click 1
expect_window 'Text format'
type_text 'Cold store 3'
press Return
expect_window "$diagram"
save_as annotated.bmp ctrl+i
press alt+r g m
expect_window 'Edit curve-type:Isoterms'
press Tab Tab Up Return
expect_window "$diagram"
screenshot diagram
save_as styled.bmp ctrl+i
[[ $(pixels_that_differ plain.bmp annotated.bmp) != 0 ]] || fail "no cycle or text was drawn"
[[ $(pixels_that_differ annotated.bmp styled.bmp) != 0 ]] || fail "the isotherms kept their style"

# Saved, closed and reopened, it is the same picture.
save_as plant.plt ctrl+s
press alt+f c
expect_window Tarvone
press alt+f o l
expect_window Open
type_text "$work/plant.plt"
press Return
expect_window 'Tarvone - \[Log(p)-h diagram: R134a, * - plant.plt\]'
save_as reopened.bmp ctrl+i
[[ $(pixels_that_differ styled.bmp reopened.bmp) == 0 ]] || fail "the reopened plot differs"

press ctrl+c
wait_until clipboard_has image/png
[[ $(pixels_that_differ png:clipboard reopened.bmp) == 0 ]] || fail "the clipboard's picture differs"

save_as plant.wmf ctrl+i
wmf2svg -o plant.svg plant.wmf
grep -q 'Cold store 3' plant.svg || fail "the metafile lacks the text"

press ctrl+p
expect_window Print
press Return
wait_until test -e print.pdf
pdfinfo print.pdf | grep -q 'Page size: *842 x 595' || fail "not A4 in landscape"
pdftotext print.pdf
grep -q 'Cold store 3' print.txt || fail "the printout lacks the text"
expect_window "$diagram"

# A rubber band proposes new axis ranges.
wait_until all_are_idle
xdotool mousemove 400 250 keydown alt mousedown 1 mousemove 600 350 mousemove 800 450 mouseup 1 keyup alt
expect_window 'Mouse select'
press Return
expect_window "$diagram"
save_as zoomed.bmp ctrl+i
[[ $(pixels_that_differ reopened.bmp zoomed.bmp) != 0 ]] || fail "the ranges did not change"

# The other three kinds of window.
press alt+f n i
expect_window 'Settings for IX-Diagram'
press Return
expect_window '*I-x Diagram*'
screenshot ix_diagram
save_as air.wmf ctrl+i
wmf2svg -o air.svg air.wmf
grep -q '100 %' air.svg || fail "the I-x chart has no saturation curve"

press alt+f n s
expect_window 'Set properties for saturation table*'
press Return
expect_window '*Saturated values for*'
press alt+f n t
expect_window 'Set properties for table*'
press Return
expect_window '*Table of properties for*'

number=0
for title in "$diagram" '*I-x Diagram*' '*Saturated values for*' '*Table of properties for*'; do
    press alt+w $((++number))
    expect_window "$title"
done
press alt+w t
expect_window Tarvone
screenshot all_windows

# The zoomed diagram holds what no file holds, so the exit asks about it after its own question.
exit_program_dropping_work
