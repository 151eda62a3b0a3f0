#!/usr/bin/env bash
# Both tables are made and saved by keyboard alone.
source "$(dirname "$0")/harness.sh"

# save_table <file name>
save_table() {
    press ctrl+s
    expect_window File
    type_text "$1"
    press Return
    wait_until test -e "$1"
}

start_program

press alt+f n s
expect_window 'Set properties for saturation table. Current: R11'
type_text R717
expect_window '*Current: R717'
screenshot refrigerant_page
press ctrl+Tab
screenshot sat_table_range
press Return
expect_window '*Saturated values for: R717*'
screenshot sat_table
save_table ammonia.dat
grep -Eq '^ +0\.00 +4\.29[0-9] ' ammonia.dat || fail "no row for 0 °C and 4.29 bar"
expect_window '*Saturated values for: R717*'

press alt+f n t
expect_window 'Set properties for table. Current: R11'
press ctrl+Tab
screenshot property_table_range
press Return
expect_window '*Table of properties for: R11*'
type_text H
press alt+e a Return Right Return
press End
save_table r11.dat
[[ $(head -1 r11.dat) == '"T [Deg. C]" "p [Bar]" "H gas [kJ/kg]" "Heat of evap. [kJ/kg]"' ]] ||
    fail "the titles are $(head -1 r11.dat)"
(($(wc -l <r11.dat) == 122)) || fail "not 121 rows"
expect_window '*Table of properties for: R11*'
screenshot property_table

press alt+w t
expect_window Tarvone
screenshot tiled
exit_program
