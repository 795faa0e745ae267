#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program's message boxes when another program destroys them
# outright (any X client may): each ends as if OK was pressed. The wrong
# team number's box leaves the sign-in as it was and usable; the closing
# message's box ends the program with exit status 0. The team number is typed
# on the keypad, with the keypad's Enter.
source "$(dirname "$0")/lib.sh"

# Waits until the message box has gone; $1 says which step awaits it.
await_no_box() {
  await "$STATE_SECONDS" "the message box to go: $1" sh -c '! xdotool search --onlyvisible --name "^Skrbenice\$"'
}

start_x
start_game

# A number out of range: the box; another program destroys it.
step "team 9"
xdotool key KP_9 KP_Enter
await_message_box "after 9 and Enter on the keypad"
xdotool windowclose "$BOX"
await_no_box "destroyed by another program"
kill -0 "$GAME_PID" || fail "the game ended when its message box was destroyed"
expect_ink "${PROMPT_LABEL[@]}" "the prompt, still there after the destroyed box"
expect_blank "${GREETING_LABEL[@]}" "no greeting after a wrong number"

# The sign-in goes on: the old number selected and typed over on the keypad.
step "sign-in"
click_at "${TEAM_BOX[@]}"
xdotool key ctrl+a KP_3 KP_Enter # in the X server's order, after the click
expect_ink "${GREETING_LABEL[@]}" "the greeting after 3 and Enter on the keypad" # "Ahoj týme číslo 3!"
expect_blank "${PROMPT_LABEL[@]}" "the prompt gone with the greeting"

# Through every stage to the closing panel, each left by Enter in its box.
click_at "${START_BUTTON[@]}"
for ((stage = 0; stage < STAGES; stage++)); do
  step "stage $stage"
  expect_next_off "$stage" "as stage $stage opens"
  xdotool type --delay 60 "${ANSWERS[$stage]}"
  expect_next_on "$stage" "after typing \"${ANSWERS[$stage]}\""
  xdotool key Return
done
step "closing panel"
expect_ink "${COORDINATES[@]}" "the coordinates after Enter in the last stage's box"

# "Spálit zprávu": its box destroyed ends the program as OK would.
click_at "${BURN_BUTTON[@]}"
await_message_box "after a click on \"Spálit zprávu\""
kill -0 "$GAME_PID" || fail "the game ended before its message was closed"
xdotool windowclose "$BOX"
expect_exit_0
echo "PASS"
