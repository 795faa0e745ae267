#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program played from the keyboard, with no keystroke lost: the team
# number on the keypad and the keypad's Enter, Enter on "Spustit test", and on
# every stage the answer typed straight away (the focus is in the box), then
# Enter in the box, the main one and the keypad's by turns. Stage 0 takes its
# hint from the keyboard (Tab to the hint button, Space), stage 1 with the
# mouse, typing on into the box straight after the click; after each hint the
# rest of the answer is typed without a click. The closing panel: Shift+Tab
# round to "Spálit zprávu" and Enter, Enter on its message, and the program ends with
# exit status 0.
source "$(dirname "$0")/lib.sh"
start_x
start_game

# Keystrokes reach the game in the order sent; each step awaits what it brings about.
keys() { xdotool key --delay 80 "$@"; }
type_text() { xdotool type --delay 60 "$1"; }

step "sign-in"
keys KP_3
keys KP_Enter # the first keystroke moved the focus to "OK"
expect_ink "${GREETING_LABEL[@]}" "the greeting after 3 and Enter on the keypad"
keys Return # "Spustit test" has the focus
step "stage 0"
expect_ink "${RIDDLE_0[@]}" "stage 0's riddle after Enter on \"Spustit test\""

# Stage 0: half the answer, the hint from the keyboard, the rest after it.
type_text "${ANSWERS[0]:0:3}"
keys Tab space # Next is still off: Tab reaches the hint button
await_hint 0 "the hint pressed with Tab and Space"
type_text "${ANSWERS[0]:3}"
expect_next_on 0 "after the rest of the answer, typed with no click after the hint"
keys Return # Enter in the box goes on
step "stage 1"
expect_ink "${RIDDLE_1[@]}" "stage 1's riddle after Enter in stage 0's box"

# Stage 1: the hint with the mouse; the click leaves the focus in the box.
type_text "${ANSWERS[1]:0:2}"
click_at ${HINT_BUTTONS[1]}
type_text "${ANSWERS[1]:2:1}"
await_hint 1 "the hint pressed with the mouse"
type_text "${ANSWERS[1]:3}"
expect_next_on 1 "after the rest of the answer, typed with no click after the click on the hint button"
keys KP_Enter # the keypad's Enter in the box goes on too

enter=(Return KP_Enter)
for ((stage = 2; stage < ${#ANSWERS[@]}; stage++)); do
  step "stage $stage"
  expect_next_off "$stage" "on stage $stage, opened by Enter in the box before"
  type_text "${ANSWERS[$stage]}"
  expect_next_on "$stage" "after typing \"${ANSWERS[$stage]}\" into the box that has the focus"
  keys "${enter[stage % 2]}"
done
step "closing panel"
expect_ink "${COORDINATES[@]}" "the coordinates after Enter in the last stage's box"

# The closing panel starts with the focus on its message, not the button;
# Shift+Tab goes round the texts to the button, which comes after them.
back=$(tabs_to_burn_button back)
for ((i = 0; i < back; i++)); do keys shift+Tab; done
keys Return
await_message_box "after $back Shift+Tab and Enter on \"Spálit zprávu\""
keys Return
expect_exit_0
echo "PASS"
