#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays one game in a private X server under openbox and saves a screenshot of
# every screen the players meet into the folder given (default: screenshots/).
# Takes about a minute: it waits for one real hint countdown on stage 3.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$root/screenshots}")"
mkdir -p "$out"
(cd "$root" && cmake --build --preset linux --target silvestrovska-hra game-facts-sh >/dev/null)
source "$root/tests/e2e/lib.sh" "$root/build/app/silvestrovska-hra"
start_x
start_game

shot() { sleep 0.4; import -window root "$out/$1.png"; echo "$out/$1.png"; }

shot 01-intro
# Qt's own menu of the text box, in Czech.
client_geometry
xdotool mousemove $((CX + TEAM_BOX[0])) $((CY + TEAM_BOX[1])) click 3
shot 01-context-menu
xdotool key Escape
xdotool type 7
xdotool key Return
shot 02-message-wrong-number
xdotool key Return
click_at "${TEAM_BOX[@]}"
xdotool key ctrl+a
xdotool type 3
xdotool key Return
shot 03-greeted
click_at "${START_BUTTON[@]}"
shot 04-stage0
# One real countdown, on the stage whose hint is a picture.
countdown_stage=0
for ((k = 0; k < STAGES; k++)); do
  if [[ "${HINT_KINDS[$k]}" == picture ]]; then countdown_stage=$k; fi
done
stage=0
for answer in "${ANSWERS[@]}"; do
  if ((stage == countdown_stage)); then
    # Half the answer, the hint button, and back into the box: the countdown
    # locks the box with the focus in it, and typing goes on there afterwards.
    xdotool type --delay 60 "${answer:0:3}"
    click_at ${HINT_BUTTONS[$stage]}
    read -r x y <<<"${ANSWER_BOXES[$stage]}"
    click_at "$x" "$y"
    sleep 3
    shot "07-stage$stage-countdown"
    sleep $((HINT_SECONDS - 2))
    shot "08-stage$stage-hint"
    answer="${answer:3}"
  fi
  xdotool type --delay 60 "$answer"
  shot "stage$stage-answered"
  click_at "${NEXT_BUTTON[@]}"
  stage=$((stage + 1))
  if ((stage < STAGES)); then shot "stage$stage"; fi
done
shot 20-closing
click_at "${BURN_BUTTON[@]}"
wait_for 10 xdotool search --onlyvisible --name "^Skrbenice\$" || fail "no message box on burning"
shot 21-burning
box="$(xdotool search --onlyvisible --name "^Skrbenice\$" | head -n1)"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
expect_exit_0
