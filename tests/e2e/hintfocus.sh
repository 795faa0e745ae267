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

step "stage 0, hint countdown"
hint=(${HINTS[0]}) # the hint label "m n.m." left of the box
expect_blank "${hint[@]}" "the hint to be hidden before its button"
remember_hidden_hint 0
click_at ${HINT_BUTTONS[0]}
pressed=$(date +%s%N)
ms_since_press() { echo $((($(date +%s%N) - pressed) / 1000000)); }
# Back into the box before the first tick, as a player who keeps typing would.
click_at "$box_x" "$box_y"
# The run's first countdown shows on the bar from its first tick.
await_ticks_on_bar 0 2
# The box is locked now: these press nothing.
xdotool key Return space Return

# The hint shows at its time, neither earlier nor later.
until hint_shows 0; do
  (($(ms_since_press) < HINT_SECONDS * 1000 + 1500)) || fail "waited for the hint until 1.5 s after its time: a key restarted the countdown"
  sleep 0.1
done
shown=$(ms_since_press)
echo "hint after $shown ms"
((shown > (HINT_SECONDS - 1) * 1000)) || fail "the hint showed after $shown ms, before its time"

# No click: the keystrokes go on in the box, after the first three letters.
step "stage 0, after the hint"
xdotool type --delay 50 "${ANSWERS[0]:3}"
expect_next_on 0 "after the rest of the answer was typed into the box unlocked by the hint"
click_at "${NEXT_BUTTON[@]}"
step "stage 1"
expect_ink "${RIDDLE_1[@]}" "stage 1's riddle"
click_close_box
expect_exit_0
echo "PASS"
