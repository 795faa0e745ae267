#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program: a hint countdown never moves the keyboard focus. With the
# focus in a half-typed answer box, the first tick locks the box; Enter and
# Space pressed during the lock press nothing (the hint still comes on time after
# its button, not later), and once the hint shows, typing goes on in the box
# where it stopped: the rest of the answer enables "Dále >". The bar shows the
# first two ticks.
source "$(dirname "$0")/lib.sh"
start_x
start_game

sign_in_and_start
read -r box_x box_y <<<"${ANSWER_BOXES[0]}"
click_at "$box_x" "$box_y"
xdotool type --delay 50 "${ANSWERS[0]:0:3}"

click_at ${HINT_BUTTONS[0]}
pressed=$(date +%s%N)
# Back into the box before the first tick, as a player who keeps typing would.
click_at "$box_x" "$box_y"
# The run's first countdown shows on the bar from its first tick.
sleep 0.8
tick1="$(bar_fill "${PROGRESS_BAR[@]}")"
sleep 1
tick2="$(bar_fill "${PROGRESS_BAR[@]}")"
((0 < tick1 && tick1 < tick2)) || fail "the bar did not show ticks 1 and 2 ($tick1, $tick2)"
xdotool key Return space Return
ms_since_press() { echo $((($(date +%s%N) - pressed) / 1000000)); }

# The hint label "m n.m." left of the box.
hint=(${HINTS[0]})
sleep $((HINT_SECONDS - 5))
expect_blank "${hint[@]}"
until share="$(ink "${hint[@]}")"; ((share > 20)); do
  (($(ms_since_press) < HINT_SECONDS * 1000 + 1500)) || fail "no hint 1.5 s after its time: a key restarted the countdown"
  sleep 0.1
done
echo "hint after $(ms_since_press) ms"

# No click: the keystrokes go on in the box, after the first three letters.
xdotool type --delay 50 "${ANSWERS[0]:3}"
sleep 0.3
click_at "${NEXT_BUTTON[@]}"
expect_ink "${RIDDLE_1[@]}" # stage 1's riddle
click_close_box
expect_exit_0
echo "PASS"
