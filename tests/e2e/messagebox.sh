#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program's message boxes when another program destroys them
# outright (any X client may): each ends as if OK was pressed. The wrong
# team number's box leaves the sign-in as it was and usable; the closing
# message's box ends the program with exit status 0. The team number is typed
# on the keypad, with the keypad's Enter.
source "$(dirname "$0")/lib.sh"

# Waits for the message box and sets BOX to it; $1 says which stage awaits it.
await_box() {
  wait_for 10 xdotool search --onlyvisible --name "^Skrbenice\$" || fail "$1: no message box showed"
  BOX="$(xdotool search --onlyvisible --name "^Skrbenice\$" | head -n1)"
}

# Waits until the message box has gone; $1 says which stage awaits it.
await_no_box() {
  wait_for 10 sh -c '! xdotool search --onlyvisible --name "^Skrbenice\$"' || fail "$1: the message box stayed"
}

start_x
start_game

# A number out of range: the box; another program destroys it.
xdotool key KP_9 KP_Enter
await_box "team 9"
xdotool windowclose "$BOX"
await_no_box "team 9, box destroyed"
kill -0 "$GAME_PID" || fail "team 9, box destroyed: the game ended"
expect_ink "${PROMPT_LABEL[@]}"
expect_blank "${GREETING_LABEL[@]}"

# The sign-in goes on: the old number selected and typed over on the keypad.
click_at "${TEAM_BOX[@]}"
xdotool key ctrl+a KP_3
sleep 0.3
xdotool key KP_Enter
expect_ink "${GREETING_LABEL[@]}" # "Ahoj týme číslo 3!"
expect_blank "${PROMPT_LABEL[@]}"

# Through every stage to the closing panel.
click_at "${START_BUTTON[@]}"
expect_ink "${RIDDLE_0[@]}"
for ((stage = 0; stage < STAGES; stage++)); do
  xdotool type --delay 60 "${ANSWERS[$stage]}"
  sleep 0.3
  click_at "${NEXT_BUTTON[@]}"
done
expect_ink "${COORDINATES[@]}"

# "Spálit zprávu": its box destroyed ends the program as OK would.
click_at "${BURN_BUTTON[@]}"
await_box "burn"
kill -0 "$GAME_PID" || fail "burn: the game ended before its message was closed"
xdotool windowclose "$BOX"
expect_exit_0
echo "PASS"
