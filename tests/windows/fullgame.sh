#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program under wine, played as a player would from sign-in to its
# end: a wrong team number first (the message box "Skrbenice", closed with
# Enter), then 3 and Enter from the keyboard; every stage's answer typed,
# Czech letters included; one real hint
# countdown on the stage whose hint is a picture; "Spálit zprávu", and exit
# status 0. Every point is found from the window's real place. The run's
# screenshots of each screen are kept in $SHOTS if set (else in the run's
# folder, kept when it fails).
# Usage: fullgame.sh GAME.exe TYPETEXT.exe
source "$(dirname "$0")/../e2e/lib.sh" "$1"
TYPETEXT="$2"
start_x
step "start-up"
start_game

# Types through Windows' own Unicode key events. The X keys that carry the
# answers' Czech letters do not reach a Windows program under wine: wine
# gives a key that its own table of the US layout lacks no virtual key, and
# the letter no character.
type_text() { wine "$TYPETEXT" "$1" || fail "could not type $1"; }

# Typed letters go straight to wine's queue, while a click waits in the X
# connection until the game reads it: after a click into a box, the box's text
# cursor shows that the click has arrived (the box is empty, so any ink in it
# is the cursor), and typing may begin.
cursor_in() { (($(ink "$@") > 0)); }
click_into_box() { # x y, the box's inside "x y w h", its name
  click_at "$1" "$2"
  await "$STATE_SECONDS" "the text cursor in $4 after a click into it" cursor_in $3
}

step "intro panel"
expect_ink "${PROMPT_LABEL[@]}" "the prompt"
shot windows-01-intro
type_text 9
xdotool key Return # the first keystroke moved the focus to "OK"
step "wrong team number"
await_message_box "after team 9 and Enter"
# Laid out, it is wide enough for its title and its text.
await 5 "the message box to be at least 250 pixels wide" sh -c "xwininfo -id $BOX | awk '/Width:/ {exit !(\$2 >= 250)}'"
await "$STATE_SECONDS" "the message box to be drawn" drawn "$BOX"
shot windows-02-wrong-number
xdotool key Return
await "$STATE_SECONDS" "the message box to close after Enter" sh -c '! xdotool search --onlyvisible --name "^Skrbenice\$"'
expect_blank "${GREETING_LABEL[@]}" "no greeting after a wrong number"

# Correct the number from the keyboard: Shift+Tab back into the box (which
# selects the 9), 3 over it, and the first Enter after the message box closed
# with Enter signs in (under wine that Enter once came as a held key's repeat).
# The digit goes through the X server like the keys around it, in their order.
step "sign-in"
xdotool key shift+Tab 3 Return
expect_ink "${GREETING_LABEL[@]}" "the greeting after Shift+Tab, 3 and the first Enter after the message box"
shot windows-03-greeted

click_at "${START_BUTTON[@]}"
for ((stage = 0; stage < STAGES; stage++)); do
  step "stage $stage"
  expect_next_off "$stage" "on stage $stage as it opens"
  read -r x y <<<"${ANSWER_BOXES[$stage]}"
  box="CONTROL_txtText_$stage"
  box_inside="$(rect $(inside ${!box}))"
  click_into_box "$x" "$y" "$box_inside" "stage $stage's answer box"
  if ((stage == PICTURE_HINT_STAGE)); then
    # One real countdown, the run's first: the bar shows each tick from the
    # first (it starts empty), and the hint picture appears on time.
    step "stage $stage, hint countdown"
    expect_blank ${HINTS[$stage]} "the hint picture to be hidden before its button"
    empty="$(bar_fill "${PROGRESS_BAR[@]}")"
    click_at ${HINT_BUTTONS[$stage]}
    pressed=$SECONDS
    await_ticks_on_bar "$empty" 2
    await_hint "$stage" "the hint picture"
    ((SECONDS - pressed >= HINT_SECONDS - 1)) || fail "the hint showed $((SECONDS - pressed)) s after its button, before its time"
    shot windows-04-stage3-hint
    click_into_box "$x" "$y" "$box_inside" "stage $stage's answer box"
    step "stage $stage"
  fi
  type_text "${ANSWERS[$stage]}"
  expect_next_on "$stage" "after typing \"${ANSWERS[$stage]}\""
  click_at "${NEXT_BUTTON[@]}"
done
step "closing panel"
expect_ink "${COORDINATES[@]}" "the coordinates after the last \"Dále >\""
shot windows-05-closing

click_at "${BURN_BUTTON[@]}"
await_message_box "after \"Spálit zprávu\""
kill -0 "$GAME_PID" || fail "the game ended before its message was closed"
xdotool key Return
expect_exit_0
echo "PASS"
