#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A blind team plays the whole game from the keyboard with a real screen
# reader (orca, speaking through speech-dispatcher's dummy output), and at each
# step the test checks what the reader was asked to say, read from the speech
# server's log:
#   the team box by its prompt; the greeting and the rules as the sign-in
#   succeeds; each answer box with its riddle, the words of the riddle's
#   pictures, and where the box stands between texts; a wrong answer's Enter
#   said as such, a right answer as Next becomes available; a lock with its
#   reason and the seconds it lasts, the bar by its name; the hint as it
#   arrives, with the focus lent to the bar and with the focus on Next; "Dále"
#   without its sign; the closing message and its coordinates in words, again
#   after Tab and Shift+Tab; the message box that burns it.
# The expected words come from the rules written here and the texts of the
# game's rows (game-facts), never from the program's own reading of them.
# Every check is made; a failure lists each one that failed, and the whole
# transcript is printed (HEARD=FILE keeps it too).
source "$(dirname "$0")/lib.sh"

ORCA_PID=""
FAILED=()

# The reader's world, all inside this run's folder: its settings, a session
# bus (which starts the accessibility bus when asked), and the speech server
# with its dummy output on a silent sound device, logging what it is told.
start_screen_reader() {
  export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_CACHE_HOME="$WORK/home/.cache"
  export XDG_DATA_HOME="$WORK/home/.local/share" XDG_RUNTIME_DIR="$WORK/run"
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$WORK/speech"
  chmod 700 "$XDG_RUNTIME_DIR"
  printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel 5
LogDir "$WORK/speech"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
Timeout 600
EOF
  SPEECH_LOG="$WORK/speech/speech-dispatcher.log"
  eval "$(dbus-launch --sh-syntax)"
  orca --debug-file "$WORK/orca.debug" >"$WORK/orca.log" 2>&1 &
  ORCA_PID=$!
  await 60 "orca to start and speak through speech-dispatcher" orca_speaks
}

stop_own_services() {
  local pid
  [[ -z "$ORCA_PID" ]] || kill "$ORCA_PID" 2>/dev/null || true
  # The speech server and the accessibility bus are this run's: they hold its folder open.
  for pid in $(pgrep -f "speech-dispatcher|sd_dummy|at-spi" || true); do
    if grep -qzF "$WORK/" "/proc/$pid/environ" "/proc/$pid/cmdline" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  done
  [[ -z "${DBUS_SESSION_BUS_PID:-}" ]] || kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
  if [[ -n "${HEARD:-}" && -f "${SPEECH_LOG:-}" ]]; then spoken >"$HEARD"; fi
}

# Every text the speech server was given, one a line, its markup taken off
# and its blanks squeezed.
spoken() {
  [[ -f "${SPEECH_LOG:-}" ]] || return 0
  sed -n 's/.*Queueing message |\(.*\)| with priority.*/\1/p' "$SPEECH_LOG" \
    | sed -e 's/<[^>]*>//g' -e 's/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g' -e "s/&apos;/'/g" -e 's/&amp;/\&/g' \
    | tr -s ' '
}

orca_speaks() { spoken | grep -q "Screen reader on"; }

# An expected text as the reader passes it on: blanks squeezed, and three
# full stops said as words (orca does so in the English that it runs in here).
squeezed() { sed -e 's/\.\.\./ dot dot dot /g' <<<"$1" | tr -s ' ' | sed 's/^ //; s/ $//'; }

# What was said since the step began.
MARK=0
mark() { MARK="$(spoken | wc -l)"; }
said_since_mark() { spoken | tail -n "+$((MARK + 1))"; }
heard_since_mark() { said_since_mark | grep -qF -- "$(squeezed "$1")"; }

# Checks that the reader said `text` (within `seconds`, else STATE_SECONDS);
# a miss is noted with the step and the run goes on.
expect_heard() { # what text [seconds]
  local what="$1" text="$2" seconds="${3:-$STATE_SECONDS}"
  if wait_for "$seconds" heard_since_mark "$text"; then
    echo "   heard: $what"
  else
    echo "   MISSED: $what: \"$text\""
    FAILED+=("$STEP: $what: the reader never said \"$text\"")
  fi
}
expect_not_heard() { # what text
  if heard_since_mark "$2"; then
    echo "   WRONGLY HEARD: $1"
    FAILED+=("$STEP: $1: the reader said \"$2\"")
  fi
}

keys() { xdotool key --delay 120 "$@"; }
type_text() { xdotool type --delay 120 "$1"; }

# "za 1 vteřinu", "za 2 vteřiny", "za 29 vteřin"
seconds_cz() {
  if (($1 == 1)); then echo "1 vteřinu"; elif (($1 >= 2 && $1 <= 4)); then echo "$1 vteřiny"; else echo "$1 vteřin"; fi
}

# "N 50°40.524  E 015°32.152" as a team reads it out: degrees and minutes
# with the Czech decimal comma, the hemispheres in words.
coordinates_cz() {
  local re='^ *([NS]) *([0-9]+) *° *([0-9.]+) +([EW]) *([0-9]+) *° *([0-9.]+) *$'
  [[ "$1" =~ $re ]] || return 1
  local m=("${BASH_REMATCH[@]}")
  degrees() { local n=$((10#$1)); if ((n == 1)); then echo "1 stupeň"; elif ((n >= 2 && n <= 4)); then echo "$n stupně"; else echo "$n stupňů"; fi; }
  minutes() { echo "${1/./,} minuty"; }
  local lat="severní šířky" lon="východní délky"
  [[ "${m[1]}" == N ]] || lat="jižní šířky"
  [[ "${m[4]}" == E ]] || lon="západní délky"
  echo "$(degrees "${m[2]}") $(minutes "${m[3]}") $lat, $(degrees "${m[5]}") $(minutes "${m[6]}") $lon"
}

# Whether stage k's answer box stands between two texts on its line: the
# labels on its panel whose heights overlap the box's, one on each side.
box_between_texts() {
  local k="$1" name left=0 right=0
  read -r bl bt bw bh <<<"$(eval echo "\$CONTROL_txtText_$k")"
  for name in $(compgen -v CONTROL_lblText_; compgen -v CONTROL_lblHelp_); do
    local container="CONTAINER_${name#CONTROL_}"
    [[ "${!container}" == "fraTest_$k" ]] || continue
    [[ "${HINT_RECTS[$k]}" != "${!name}" ]] || continue # the hint is not part of the riddle
    read -r l t w h <<<"${!name}"
    ((t < bt + bh && bt < t + h)) || continue
    if ((l < bl)); then left=1; else right=1; fi
  done
  ((left && right))
}

start_x
start_screen_reader
start_game

step "start-up"
expect_heard "the team box by its prompt" "$TEXT_lblUvod_3"

step "sign-in"
mark
type_text 3
keys Return
expect_heard "the greeting" "Ahoj týme číslo 3!"
expect_heard "the rules, with the hint's length" "$RULES_TEXT"

step "stage 1 of $STAGES"
mark
keys Return # "Spustit test" has the focus
expect_heard "the answer box by its number" "Odpověď na hádanku 1"
expect_heard "the riddle with its box" "$TEXT_lblText_0"
mark
type_text "${ANSWERS[0]:0:2}"
keys Return
expect_heard "Enter on a wrong answer" "Dále zatím nejde stisknout"
expect_not_heard "Next on after a wrong answer" "Dále je k dispozici"
mark
type_text "${ANSWERS[0]:2}"
expect_heard "a right answer as Next comes on" "Dále je k dispozici"
mark
keys Return

# Stage 2: the hint asked for with the mouse, the focus staying in the box;
# the lock lends it to the bar.
step "stage 2 of $STAGES"
expect_heard "the answer box by its number" "Odpověď na hádanku 2"
type_text "${ANSWERS[1]:0:1}"
mark
click_at ${HINT_BUTTONS[1]}
expect_heard "the lock with its reason and seconds" "Odpověď je zamčená, nápověda přijde za $(seconds_cz $((HINT_SECONDS - 1)))"
expect_heard "the bar by its name, holding the lent focus" "Odpočet do nápovědy"
expect_heard "the bar's count" "Nápověda přijde za $(seconds_cz 10)" $((HINT_SECONDS + 5))
expect_heard "the hint as the box gets its focus back" "Nápověda: ${HINT_TEXTS[1]}" 15
mark
type_text "${ANSWERS[1]:1}"
expect_heard "a right answer as Next comes on" "Dále je k dispozici"
mark
keys Return

# Stage 3: the answer first, then the hint with the focus on Next.
step "stage 3 of $STAGES"
expect_heard "the answer box by its number" "Odpověď na hádanku 3"
if box_between_texts 2; then expect_heard "where the box stands in the riddle" "sem patří odpověď"; fi
type_text "${ANSWERS[2]}"
expect_heard "a right answer as Next comes on" "Dále je k dispozici"
mark
keys Tab # Next
expect_heard "Next by its name" "Dále push button"
expect_not_heard "Next with its sign spelt out" "greater"
keys Tab space shift+Tab # the hint button pressed, back on Next
mark
expect_heard "the hint while the focus is on Next" "Nápověda: ${HINT_TEXTS[2]}" $((HINT_SECONDS + 10))
mark
keys Return

for ((k = 3; k < STAGES; k++)); do
  step "stage $((k + 1)) of $STAGES"
  expect_heard "the answer box by its number" "Odpověď na hádanku $((k + 1))"
  if [[ -n "${PICTURE_WORDS[$k]}" ]]; then expect_heard "the riddle's picture in words" "${PICTURE_WORDS[$k]}"; fi
  if box_between_texts "$k"; then expect_heard "where the box stands in the riddle" "sem patří odpověď"; fi
  type_text "${ANSWERS[$k]}"
  expect_heard "a right answer as Next comes on" "Dále je k dispozici"
  mark
  keys Return
done

step "closing panel"
# The closing texts: the message that takes the focus, and the coordinates
# (the text that reads as a pair of them), which a reader says in words.
message_name="TEXT_$(closing_message)" coordinates=""
for name in $(compgen -v TEXT_lblZaver_); do
  coordinates="$(coordinates_cz "${!name}")" && break
done
message="${!message_name}"
expect_heard "the closing message as it takes the focus" "${message:0:40}"
if [[ -n "$coordinates" ]]; then expect_heard "the coordinates in words" "$coordinates"; fi
mark
round=$(closing_tab_order | wc -l)
for ((i = 0; i < round; i++)); do keys Tab; done # each text and the button, round to the message
if [[ -n "$coordinates" ]]; then expect_heard "the coordinates again after Tab" "$coordinates"; fi
expect_heard "the button among them" "Spálit zprávu"
expect_heard "the message again after a round of Tab" "${message:0:40}"
mark
back=$(tabs_to_burn_button back)
for ((i = 0; i < back; i++)); do keys shift+Tab; done
expect_heard "the button again after $back Shift+Tab" "Spálit zprávu"

step "burning the message"
mark
keys Return
await_message_box "after Enter on \"Spálit zprávu\""
expect_heard "the message box" "Už hořím..."
keys Return
expect_exit_0

echo "== What the reader was asked to say"
spoken | sed 's/^/   /'
if ((${#FAILED[@]})); then
  printf 'FAIL: %s\n' "${FAILED[@]}" >&2
  exit 1
fi
echo "PASS"
