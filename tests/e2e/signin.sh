#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program: sign in as team 3 by keyboard, see the greeting, start the
# test, then close the window from its title bar: exit status 0, no message.
# Then a new start, closed from the intro panel; and one whose window another
# program destroys outright, which ends the game as a close does.
source "$(dirname "$0")/lib.sh"
start_x
step "first start"
start_game

client_geometry
echo "client area ${CW}x${CH} at ${CX},${CY}"
# The outer size is 593 x 434 pixels, frame included.
extents="$(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed 's/.*= //' | tr -d ' ')"
IFS=, read -r left right top bottom <<<"$extents"
outer_w=$((CW + left + right))
outer_h=$((CH + top + bottom))
((outer_w >= 591 && outer_w <= 595 && outer_h >= 432 && outer_h <= 436)) || fail "outer size ${outer_w}x${outer_h}"
((CX == 109 && CY == 127)) || fail "client area at ${CX},${CY}, not 109,127"

# Intro: the prompt shows, the greeting line is empty.
step "intro panel"
expect_ink "${PROMPT_LABEL[@]}" "the prompt"
expect_blank "${GREETING_LABEL[@]}" "an empty greeting line"

# The focus is in the team-number box: type 3, then "OK" has the focus.
xdotool type --delay 50 3
xdotool key Return
expect_ink "${GREETING_LABEL[@]}" "the greeting after 3 and Enter"
expect_blank "${PROMPT_LABEL[@]}" "the prompt to go with the greeting"

# "Spustit test": the first stage with its riddle "1602".
step "stage 0"
click_at "${START_BUTTON[@]}"
expect_blank "${GREETING_LABEL[@]}" "the greeting to go after \"Spustit test\""
expect_ink "${RIDDLE_0[@]}" "stage 0's riddle after \"Spustit test\""

click_close_box
expect_exit_0
if xdotool search --name "^Skrbenice\$" >/dev/null 2>&1; then fail "a message showed"; fi

# The next team starts the program anew: the intro again, its box empty; the
# close box ends it from the intro panel too.
step "second start, closed from the intro panel"
start_game
expect_ink "${PROMPT_LABEL[@]}" "the prompt"
expect_blank "${TEAM_BOX_INSIDE[@]}" "an empty team-number box"
click_close_box
expect_exit_0

step "third start, its window destroyed"
start_game
xdotool windowclose "$WINDOW"
expect_exit_0
echo "PASS"
