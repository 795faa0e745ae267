#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays one game in a private X server under openbox and saves a screenshot of
# every screen the players meet into the folder given (default: screenshots/).
# Takes about a minute: it waits for one real hint countdown on stage 3.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SHOT_FOLDER="$(realpath -m "${1:-$root/screenshots}")"
mkdir -p "$SHOT_FOLDER"
(cd "$root" && cmake --build --preset linux --target silvestrovska-hra game-facts-sh >/dev/null)
source "$root/tests/e2e/lib.sh" "$root/build/app/silvestrovska-hra"
start_x
start_game

# Each screenshot (shot) is taken once the screen shows what it is of.
# The game's windows on the screen: its own and, while it shows, a menu.
game_windows() { xdotool search --onlyvisible --class silvestrovska-hra 2>/dev/null | grep -vx "$WINDOW" || true; }
menu_shows() { local menu; menu="$(game_windows | head -n1)"; [[ -n "$menu" ]] && painted "$menu"; }

step "intro panel"
shot 01-intro
# Qt's own menu of the text box, in Czech.
client_geometry
xdotool mousemove $((CX + TEAM_BOX[0])) $((CY + TEAM_BOX[1])) click 3
await "$STATE_SECONDS" "the text box's menu after a right click" menu_shows
shot 01-context-menu
xdotool key Escape
only_the_window() { [[ -z "$(game_windows)" ]]; }
await "$STATE_SECONDS" "the menu to close after Escape" only_the_window

step "wrong team number"
xdotool type 7
xdotool key Return
await_message_box "after team 7 and Enter"
await "$STATE_SECONDS" "the message box to be drawn" drawn "$BOX"
shot 02-message-wrong-number
xdotool key Return
await "$STATE_SECONDS" "the message box to close after Enter" sh -c '! xdotool search --onlyvisible --name "^Skrbenice\$"'

step "sign-in"
click_at "${TEAM_BOX[@]}"
xdotool key ctrl+a
xdotool type 3
xdotool key Return
expect_ink "${GREETING_LABEL[@]}" "the greeting after 3 and Enter"
shot 03-greeted
click_at "${START_BUTTON[@]}"
expect_ink "${RIDDLE_0[@]}" "stage 0's riddle after \"Spustit test\""
shot 04-stage0
# One real countdown, on the stage whose hint is a picture.
stage=0
for answer in "${ANSWERS[@]}"; do
  step "stage $stage"
  if ((stage == PICTURE_HINT_STAGE)); then
    # Half the answer, the hint button, and back into the box: the countdown
    # locks the box with the focus in it, and typing goes on there afterwards.
    xdotool type --delay 60 "${answer:0:3}"
    click_at ${HINT_BUTTONS[$stage]}
    read -r x y <<<"${ANSWER_BOXES[$stage]}"
    click_at "$x" "$y"
    # A few ticks into the countdown.
    await_ticks_on_bar 0 3
    shot "07-stage$stage-countdown"
    await_hint "$stage" "the hint"
    shot "08-stage$stage-hint"
    answer="${answer:3}"
  fi
  xdotool type --delay 60 "$answer"
  expect_next_on "$stage" "after typing \"$answer\""
  shot "stage$stage-answered"
  click_at "${NEXT_BUTTON[@]}"
  stage=$((stage + 1))
  if ((stage < STAGES)); then
    expect_next_off "$stage" "on stage $stage, opened by Next"
    shot "stage$stage"
  fi
done
step "closing panel"
expect_ink "${COORDINATES[@]}" "the coordinates after the last \"Dále >\""
shot 20-closing
click_at "${BURN_BUTTON[@]}"
await_message_box "after \"Spálit zprávu\""
await "$STATE_SECONDS" "the message box to be drawn" drawn "$BOX"
shot 21-burning
xdotool key Return
expect_exit_0
