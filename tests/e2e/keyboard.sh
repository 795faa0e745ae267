#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program played from the keyboard, with no keystroke lost: the team
# number and Enter, Enter on "Spustit test", and on every stage the answer
# typed straight away (the focus is in the box), then Tab and Enter on
# "Dále >". Stage 0 takes its hint from the keyboard (Tab to the hint button,
# Space), stage 1 with the mouse; after each hint the rest of the answer is
# typed without a click. The closing panel: Tab and Enter on "Spálit zprávu",
# Enter on its message, and the program ends with exit status 0.
source "$(dirname "$0")/lib.sh"
start_x
start_game

keys() { xdotool key --delay 80 "$@"; sleep 0.4; }
type_text() { xdotool type --delay 60 "$1"; sleep 0.4; }

# Waits for a stage's hint (HINT_SECONDS after its button) to show.
wait_for_hint() {
  local deadline=$((SECONDS + HINT_SECONDS + 5))
  until share="$(ink $1)"; ((share > 20)); do
    ((SECONDS < deadline)) || fail "no hint $((HINT_SECONDS + 5)) s after its button"
    sleep 0.5
  done
}

type_text 3
keys Return                # the first keystroke moved the focus to "OK"
expect_ink "${GREETING_LABEL[@]}"
keys Return                # "Spustit test" has the focus
expect_ink "${RIDDLE_0[@]}"

# Stage 0: half the answer, the hint from the keyboard, the rest after it.
type_text "${ANSWERS[0]:0:3}"
keys Tab space             # Next is still off: Tab reaches the hint button
wait_for_hint "${HINTS[0]}"
type_text "${ANSWERS[0]:3}"
keys Tab Return            # Next comes first from the box on stage 0
expect_ink "${RIDDLE_1[@]}"

# Stage 1: the hint with the mouse.
type_text "${ANSWERS[1]:0:3}"
click_at ${HINT_BUTTONS[1]}
wait_for_hint "${HINTS[1]}"
type_text "${ANSWERS[1]:3}"
keys Tab Return            # the disabled hint button is skipped

for ((stage = 2; stage < ${#ANSWERS[@]}; stage++)); do
  type_text "${ANSWERS[$stage]}"
  keys Tab Return
done
expect_ink "${COORDINATES[@]}"

keys Tab Return            # the closing panel starts with no focus
wait_for 10 xdotool search --onlyvisible --name "^Skrbenice\$" || fail "no message box: a keystroke was lost"
keys Return
expect_exit_0
echo "PASS"
