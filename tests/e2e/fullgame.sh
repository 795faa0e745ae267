#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program from sign-in to its end: all seven answers typed (one in
# capitals), the closing panel, "Spálit zprávu", its message closed with Enter,
# and the program ends with exit status 0.
source "$(dirname "$0")/lib.sh"
start_x
start_game

NEXT_X=$((PANEL_X + 440 + 48))
NEXT_Y=$((PANEL_Y + 304 + 20))

xdotool type --delay 50 3
xdotool key Return
sleep 0.3
click_at $((PANEL_X + 232 + 56)) $((PANEL_Y + 312 + 16)) # "Spustit test"

# "Spustit test" leaves the focus where it is: click into the first answer box.
click_at $((PANEL_X + 288 + 40)) $((PANEL_Y + 152 + 12))
stage=0
for answer in "sněžka" "vedle" "29" "dvoračky" "FERNETKA" "34512" "mrpsj"; do
  xdotool type --delay 60 "$answer"
  sleep 0.3
  click_at "$NEXT_X" "$NEXT_Y"
  stage=$((stage + 1))
  # Every Next leads on: the last one to the coordinates on the closing panel.
  if ((stage == 7)); then
    expect_blank $((PANEL_X + 72)) $((PANEL_Y + 190)) 473 20 # the photo has gone
    expect_ink $((PANEL_X + 72)) $((PANEL_Y + 128)) 473 57   # the coordinates show
  fi
done

click_at $((PANEL_X + 208 + 104)) $((PANEL_Y + 256 + 36)) # "Spálit zprávu"
wait_for 10 xdotool search --onlyvisible --name "^Skrbenice\$" || fail "no message box"
box="$(xdotool search --onlyvisible --name "^Skrbenice\$" | head -n1)"
kill -0 "$GAME_PID" || fail "the game ended before its message was closed"
xdotool windowactivate --sync "$box" 2>/dev/null || true
sleep 0.3
xdotool key Return
expect_exit_0
echo "PASS"
