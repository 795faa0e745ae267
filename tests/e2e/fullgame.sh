#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program from sign-in to its end: every stage's answer typed (the
# last that lower-cases in capitals), the closing panel, "Spálit zprávu", its message closed with Enter,
# and the program ends with exit status 0.
source "$(dirname "$0")/lib.sh"
start_x
start_game

sign_in_and_start

# "Spustit test" puts the focus in the first answer box, and every Next in the next one.
capitals=-1
for ((stage = 0; stage < STAGES; stage++)); do
  if ((LOWER_CASED[stage])); then capitals=$stage; fi
done
for ((stage = 0; stage < STAGES; stage++)); do
  step "stage $stage"
  answer="${ANSWERS[$stage]}"
  if ((stage == capitals)); then answer="${answer^^}"; fi # capitals do not matter there
  xdotool type --delay 60 "$answer"
  expect_next_on "$stage" "after typing \"$answer\""
  click_at "${NEXT_BUTTON[@]}"
  if ((stage + 1 < STAGES)); then expect_next_off $((stage + 1)) "on stage $((stage + 1)), opened by Next"; fi
done

# The last Next leads to the coordinates on the closing panel.
step "closing panel"
# Between the coordinates and the line below them the panel is bare, where
# the last stage's photo lay.
read -r left top width height <<<"$CONTROL_lblZaver_2"
read -r _ below _ _ <<<"$CONTROL_lblZaver_1"
expect_blank $(rect $(inside "$left" $((top + height)) "$width" $((below - top - height)))) "the last stage's photo to go"
expect_ink "${COORDINATES[@]}" "the coordinates"

click_at "${BURN_BUTTON[@]}"
await_message_box "after \"Spálit zprávu\""
kill -0 "$GAME_PID" || fail "the game ended before its message was closed"
xdotool key Return
expect_exit_0
echo "PASS"
