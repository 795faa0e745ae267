#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program under wine, played as a player would from sign-in to its
# end: a wrong team number first (the message box "Skrbenice", closed with
# Enter), then 3 and Enter from the keyboard; every stage's answer typed, Czech letters included; one real hint
# countdown on the stage whose hint is a picture; "Spálit zprávu", and exit
# status 0. Every point is
# found from the window's real place. Screenshots are kept in $SHOTS if set.
# Usage: fullgame.sh GAME.exe TYPETEXT.exe
source "$(dirname "$0")/../e2e/lib.sh" "$1"
TYPETEXT="$2"
start_x
start_game

shot() {
  if [[ -n "${SHOTS:-}" ]]; then mkdir -p "$SHOTS" && import -window root "$SHOTS/$1.png"; fi
}
# Types through Windows' own Unicode key events: xdotool's key remapping
# loses Czech letters in wine.
type_text() {
  wine "$TYPETEXT" "$1" || fail "could not type $1"
  sleep 0.3
}

# Intro: the prompt, the focus in the empty box.
expect_ink "${PROMPT_LABEL[@]}"
shot windows-01-intro
type_text 9
xdotool key Return # the first keystroke moved the focus to "OK"
wait_for 10 xdotool search --onlyvisible --name "^Skrbenice\$" || fail "no message box for team 9"
box="$(xdotool search --onlyvisible --name "^Skrbenice\$" | head -n1)"
# Laid out, it is wide enough for its title and its text.
wait_for 5 sh -c "xwininfo -id $box | awk '/Width:/ {exit !(\$2 >= 250)}'" || fail "the message box stays narrow"
sleep 0.3
shot windows-02-wrong-number
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
wait_for 5 sh -c '! xdotool search --onlyvisible --name "^Skrbenice\$"' || fail "the message box stayed"
expect_blank "${GREETING_LABEL[@]}"

# Correct the number from the keyboard: Shift+Tab back into the box (which
# selects the 9), 3 over it, and the first Enter after the box signs in.
xdotool key shift+Tab
type_text 3
xdotool key Return
expect_ink "${GREETING_LABEL[@]}"
shot windows-03-greeted

click_at "${START_BUTTON[@]}"
countdown_stage=0
for ((stage = 0; stage < STAGES; stage++)); do
  if [[ "${HINT_KINDS[$stage]}" == picture ]]; then countdown_stage=$stage; fi
done
for ((stage = 0; stage < STAGES; stage++)); do
  read -r x y <<<"${ANSWER_BOXES[$stage]}"
  click_at "$x" "$y"
  if ((stage == countdown_stage)); then
    # One real countdown, the run's first: the bar shows each tick from the
    # first (it starts empty), and the hint picture appears on time.
    expect_blank ${HINTS[$stage]}
    empty="$(bar_fill "${PROGRESS_BAR[@]}")"
    click_at ${HINT_BUTTONS[$stage]}  # waits 0.3 s
    sleep 1.1
    tick1="$(bar_fill "${PROGRESS_BAR[@]}")"
    sleep 1
    tick2="$(bar_fill "${PROGRESS_BAR[@]}")"
    echo "bar filled (per mille): empty $empty, after tick 1 $tick1, after tick 2 $tick2"
    ((empty < tick1 && tick1 < tick2)) || fail "the bar did not show ticks 1 and 2 ($empty, $tick1, $tick2)"
    sleep $((HINT_SECONDS - 4))
    expect_ink ${HINTS[$stage]}
    shot windows-04-stage3-hint
    click_at "$x" "$y"
  fi
  type_text "${ANSWERS[$stage]}"
  click_at "${NEXT_BUTTON[@]}"
done
expect_ink "${COORDINATES[@]}"
shot windows-05-closing

click_at "${BURN_BUTTON[@]}"
wait_for 10 xdotool search --onlyvisible --name "^Skrbenice\$" || fail "no message box on burning"
box="$(xdotool search --onlyvisible --name "^Skrbenice\$" | head -n1)"
kill -0 "$GAME_PID" || fail "the game ended before its message was closed"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
expect_exit_0
echo "PASS"
