# SPDX-License-Identifier: MIT
# Shared by the tests of the real program: a private X server with openbox,
# the game started in it, helpers to look at and drive its window, and a
# clean-up of every process started here, however the test ends.
#
# The scripts wait for what the window shows, not for a time. Each names the
# step it is at (step "stage 2"), and a failure says the step and what it
# waited for. Each run keeps its screenshots in a folder of its own, printed
# when the run fails (and removed when it passes, unless SHOTS names one).
set -euo pipefail
# The answers hold Czech letters: xdotool reads them as UTF-8 whatever the caller's locale.
export LC_ALL=C.UTF-8

GAME="$1"
WORK="$(mktemp -d)"
XVFB_PID=""
WM_PID=""
GAME_PID=""
TITLE="Silvestrovská hra"
STEP="start-up"
# How long a change on the screen may take on a busy machine.
STATE_SECONDS=10

if [[ -n "${SHOTS:-}" ]]; then
  mkdir -p "$SHOTS"
  KEEP_SHOTS=1
else
  SHOTS="$(mktemp -d "/tmp/$(basename "$0" .sh)-$(date +%Y%m%d-%H%M%S)-XXXX")"
  KEEP_SHOTS="${KEEP_SHOTS:-}"
fi

# The Windows program runs under wine, in the prefix the caller names or in a
# new one here; wine asks to download nothing (no Mono, no Gecko).
if [[ "$GAME" == *.exe ]]; then
  export WINEPREFIX="${WINEPREFIX:-$WORK/wine}" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  GAME_COMMAND=(wine "$GAME")
else
  GAME_COMMAND=("$GAME")
fi

cleanup() {
  local status=$?
  # A script's own services (the screen reader's) end first.
  if declare -F stop_own_services >/dev/null; then stop_own_services; fi
  if [[ "$GAME" == *.exe && -n "$XVFB_PID" ]]; then wineserver -k 2>/dev/null || true; fi
  for pid in "$GAME_PID" "$WM_PID" "$XVFB_PID"; do
    if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$WORK"
  if ((status == 0)) && [[ -z "$KEEP_SHOTS" ]]; then
    rm -rf "$SHOTS"
  else
    echo "screenshots: $SHOTS" >&2
  fi
}
trap cleanup EXIT

# Names the step the script is at, for its failures.
step() {
  STEP="$*"
  echo "-- $STEP"
}

fail() {
  echo "FAIL: $STEP: $* (display ${DISPLAY:-none})" >&2
  xwininfo -root -tree 2>&1 | grep -i silv >&2 || true
  if [[ -n "$WM_PID" ]] && ! kill -0 "$WM_PID" 2>/dev/null; then echo "openbox had ended" >&2; fi
  if [[ -s "$WORK/openbox.log" ]]; then sed "s/^/openbox: /" "$WORK/openbox.log" >&2; fi
  if [[ -s "$WORK/game.log" ]]; then sed 's/^/game: /' "$WORK/game.log" >&2; fi
  if [[ -n "$GAME_PID" ]] && ! kill -0 "$GAME_PID" 2>/dev/null; then
    local status=0
    wait "$GAME_PID" || status=$?
    echo "the game had ended with status $status" >&2
    GAME_PID=""
  fi
  if [[ -n "${DISPLAY:-}" ]]; then
    import -window root "$SHOTS/failure-screen.png" 2>/dev/null || true
  fi
  # cleanup prints the folder: the screen at the failure, and the last picture
  # of the window each kind of look took (window.png, bar.png).
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local seconds="$1"
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Waits up to $1 seconds for the command after the state's description to
# succeed; else fails, naming the state.
await() { # seconds "what is awaited" command...
  local seconds="$1" what="$2"
  shift 2
  wait_for "$seconds" "$@" || fail "waited $seconds s for $what"
}

# The letters of the answers that a US keyboard lacks get keys of their own,
# the small letter and with Shift the capital, as on a Czech keyboard. xdotool
# then presses a real key for each. Without them it gives a spare key the
# letter for the moment of the keystroke only, and a program busy at that
# moment reads the keymap after the spare key is blank again: the letter is
# lost. The keymap is set once, while openbox holds the X server open (with
# no client left, the server would reset to its own keymap).
keys_for_answer_letters() {
  local letters="" answer letter i code
  for answer in "${ANSWERS[@]}"; do
    for ((i = 0; i < ${#answer}; i++)); do
      letter="${answer:i:1}"
      printf -v code '%d' "'$letter"
      ((code > 126)) || continue
      letter="${letter,,}"
      [[ "$letters" == *"$letter"* ]] || letters+="$letter"
    done
  done
  ((${#letters} > 0)) || return 0
  xkbcomp -w 0 -xkb "$DISPLAY" "$WORK/keymap.xkb" || fail "could not read the X server's keymap"
  # Named keys that the symbols leave blank, the highest first.
  local spare
  mapfile -t spare < <(awk '
    /^xkb_keycodes/ { section = "keycodes" } /^xkb_symbols/ { section = "symbols" } /^};/ { section = "" }
    section == "keycodes" && match($0, /^ *<[^>]+> *= *[0-9]+;/) {
      split($0, f, /[<>=; ]+/); code[f[2]] = f[3] }
    section == "symbols" && match($0, /key +<[^>]+>/) {
      name = substr($0, RSTART, RLENGTH); sub(/key +</, "", name); sub(/>/, "", name); used[name] = 1 }
    END { for (name in code) if (!(name in used)) print code[name], name }' "$WORK/keymap.xkb" | sort -rn | cut -d' ' -f2)
  ((${#spare[@]} >= ${#letters})) || fail "the keymap has ${#spare[@]} blank keys for the ${#letters} letters $letters"
  local keys="" small capital
  for ((i = 0; i < ${#letters}; i++)); do
    small="${letters:i:1}"
    capital="${small^^}"
    printf -v small 'U%04X' "'$small"
    printf -v capital 'U%04X' "'$capital"
    keys+="    key <${spare[i]}> { type= \"ALPHABETIC\", [ $small, $capital ] };"$'\n'
  done
  awk -v keys="$keys" '/^xkb_symbols/ { symbols = 1 } symbols && /^};/ { printf "%s", keys; symbols = 0 } { print }' \
    "$WORK/keymap.xkb" >"$WORK/keymap-czech.xkb"
  xkbcomp -w 0 "$WORK/keymap-czech.xkb" "$DISPLAY" || fail "could not set the keymap"
  # The server reports no refusal to xkbcomp: read the keys back.
  xkbcomp -w 0 -xkb "$DISPLAY" "$WORK/keymap-set.xkb" || fail "could not read the X server's keymap"
  for ((i = 0; i < ${#letters}; i++)); do
    grep -q "key <${spare[i]}>" "$WORK/keymap-set.xkb" \
      || fail "the keymap did not take the letter ${letters:i:1} on key <${spare[i]}>"
  done
}

# A private X server and openbox on it; false when either did not come up.
start_server_and_window_manager() {
  rm -f "$WORK/display"
  Xvfb -displayfd 3 -screen 0 "${SCREEN:-1024x768}x24" -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  wait_for 10 test -s "$WORK/display" || return 1
  export DISPLAY=":$(head -n1 "$WORK/display")"
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  # openbox sets the work area once its start-up is over and it manages new windows.
  wait_for 10 sh -c 'xprop -root -notype _NET_WORKAREA | grep -q ='
}

stop_server_and_window_manager() {
  local pid
  for pid in "$WM_PID" "$XVFB_PID"; do
    if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  done
  WM_PID=""
  XVFB_PID=""
}

start_x() {
  local attempt
  for attempt in 1 2 3; do
    start_server_and_window_manager && break
    # Two X servers starting at the same moment (another test run beside this
    # one) can both be given one display number; the loser starts again.
    stop_server_and_window_manager
    ((attempt < 3)) || fail "start-up: waited three times 10 s for Xvfb and openbox to start"
  done
  keys_for_answer_letters
  if [[ "$GAME" == *.exe && ! -f "$WINEPREFIX/system.reg" ]]; then
    local started=$SECONDS
    wineboot -i >"$WORK/wineboot.log" 2>&1 || { cat "$WORK/wineboot.log" >&2; fail "wine could not make its prefix"; }
    wineserver -w
    echo "wine prefix made in $((SECONDS - started)) s"
  fi
  # Wine's own faces from fonts-wine (Tahoma is its message and menu face),
  # which Debian's wine does not find by itself: without them its message
  # boxes and menus fall back to a serif face that no Windows shows.
  if [[ "$GAME" == *.exe ]]; then
    cp -u /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # The screen's density as Windows' display settings give it (96 is 100 %).
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "${WINE_DPI:-96}" /f >/dev/null 2>&1
    wineserver -w
  fi
}

# The window that has the keyboard focus is $1: keystrokes go there.
has_focus() {
  [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]
}

# The window's place and size on the screen, "x y width height".
placed_at() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                           /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# The same place and size at two looks a moment apart.
stays_put() {
  local before
  before="$(placed_at "$1")"
  sleep 0.3
  [[ "$(placed_at "$1")" == "$before" ]]
}

# Starts the game and sets WINDOW to its client window; returns once it shows
# the intro panel, has the keyboard focus and has taken its place in its frame.
start_game() {
  LC_ALL=C.UTF-8 "${GAME_COMMAND[@]}" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  await 30 "the game window to show" xdotool search --onlyvisible --name "^${TITLE}\$"
  WINDOW="$(xdotool search --onlyvisible --name "^${TITLE}\$" | head -n1)"
  await "$STATE_SECONDS" "openbox to frame the game window" sh -c "xprop -id $WINDOW _NET_FRAME_EXTENTS | grep -q ="
  expect_ink "${PROMPT_LABEL[@]}" "the intro panel's prompt to show"
  await "$STATE_SECONDS" "the game window to get the keyboard focus" has_focus "$WINDOW"
  # It fits itself to the frame when the frame shows, and the window manager
  # moves it: the same place at two looks.
  await "$STATE_SECONDS" "the game window to take its place in its frame" stays_put "$WINDOW"
}

# Team 3 signs in from the keyboard (the first keystroke moves the focus to
# "OK", so Enter presses it) and starts the test: stage 0 shows.
sign_in_and_start() {
  step "sign-in"
  xdotool type --delay 50 3
  xdotool key Return
  expect_ink "${GREETING_LABEL[@]}" "the greeting after team 3 and Enter"
  click_at "${START_BUTTON[@]}"
  step "stage 0"
  expect_ink "${RIDDLE_0[@]}" "stage 0's riddle after \"Spustit test\""
}

# The client area's place on the screen: sets CX, CY, CW, CH.
client_geometry() {
  read -r CX CY CW CH < <(placed_at "$WINDOW")
}

# Clicks at a point given in pixels of the client area. The click is queued
# behind every keystroke sent before it; what it brings about, the caller
# awaits.
click_at() {
  client_geometry
  xdotool mousemove $((CX + $1)) $((CY + $2)) click 1
}

# The share of dark (text) pixels in a rectangle of the client area, in per
# mille. The last picture looked at stays in the run's folder.
ink() {
  import -window "$WINDOW" "$SHOTS/window.png"
  convert "$SHOTS/window.png" -crop "$3x$4+$1+$2" +repage -colorspace Gray -threshold 40% -negate \
    -format "%[fx:int(1000*mean)]" info:
}

# How much of a progress bar is filled, in per mille of its length: the share
# of its middle row that is coloured (the chunk, in every style) rather than
# grey or white (the groove).
bar_fill() { # x y w h
  import -window "$WINDOW" "$SHOTS/bar.png"
  convert "$SHOTS/bar.png" -crop "$3x1+$1+$(($2 + $4 / 2))" +repage -colorspace HSL -channel G -separate \
    -threshold 25% -format "%[fx:int(1000*mean)]" info:
}

# The bar is filled further than $1 per mille.
bar_shows_more_than() { (($(bar_fill "${PROGRESS_BAR[@]}") > $1)); }

# Waits for each of the next $2 ticks of a countdown to fill more of the bar
# than the one before, from $1 per mille (the bar before the countdown), and
# prints the fills; fails naming the tick that did not show.
await_ticks_on_bar() { # fill before, ticks
  local fill="$1" tick fills="before the countdown $1"
  for ((tick = 1; tick <= $2; tick++)); do
    await 5 "the bar to show tick $tick (more than $fill per mille)" bar_shows_more_than "$fill"
    fill="$(bar_fill "${PROGRESS_BAR[@]}")"
    fills+=", after tick $tick $fill"
  done
  echo "bar filled (per mille): $fills"
}

# The place of stage $1's hint as it looks now, kept as $2.
hint_place() { # stage, file
  import -window "$WINDOW" "$SHOTS/hint.png"
  read -r x y w h <<<"${HINTS[$1]}"
  convert "$SHOTS/hint.png" -crop "${w}x${h}+${x}+${y}" +repage "$2"
}

# Remembers how stage $1's hint's place looks while the hint is hidden.
remember_hidden_hint() { hint_place "$1" "$WORK/hint-hidden-$1.png"; }

# Stage $1's hint shows: its place looks otherwise than while it was hidden
# (a hint of any colours, a pale photo too, not only dark text).
hint_shows() {
  hint_place "$1" "$SHOTS/hint-now.png"
  [[ -f "$WORK/hint-hidden-$1.png" ]] || remember_hidden_hint "$1"
  local differing
  differing="$(compare -metric AE "$WORK/hint-hidden-$1.png" "$SHOTS/hint-now.png" null: 2>&1 || true)"
  ((${differing%% *} > 0))
}

# Waits for stage $1's hint a countdown after its button, and a little more
# for a busy machine; $2 says what it is ("the hint picture"). Called as the
# countdown starts, when the hint cannot show yet.
await_hint() { # stage, what
  [[ -f "$WORK/hint-hidden-$1.png" ]] || remember_hidden_hint "$1"
  await $((HINT_SECONDS + 5)) "$2 after its button" hint_shows "$1"
}

# Saves the whole screen as $1.png in SHOT_FOLDER (default: the run's folder)
# and prints where.
shot() {
  local file="${SHOT_FOLDER:-$SHOTS}/$1.png"
  import -window root "$file"
  echo "$file"
}

# Both wait up to STATE_SECONDS for the screen to settle into what they
# expect, and fail naming it: the optional fifth argument says what shows
# there ("the greeting", "\"Dále >\" on").
expect_ink() { # x y w h [what]: the rectangle shows text
  local what="${5:-text at $1 $2 $3 $4}" share deadline=$((SECONDS + STATE_SECONDS))
  until share="$(ink "$1" "$2" "$3" "$4")"; ((share > 20)); do
    ((SECONDS < deadline)) || fail "waited $STATE_SECONDS s for $what (ink $share per mille at $1 $2 $3 $4)"
    sleep 0.2
  done
}

expect_blank() { # x y w h [what]: the rectangle is empty face colour
  local what="${5:-no text at $1 $2 $3 $4}" share deadline=$((SECONDS + STATE_SECONDS))
  until share="$(ink "$1" "$2" "$3" "$4")"; ((share == 0)); do
    ((SECONDS < deadline)) || fail "waited $STATE_SECONDS s for $what (ink $share per mille at $1 $2 $3 $4)"
    sleep 0.2
  done
}

# The share of dark pixels in all of window $1, in per mille.
window_ink() {
  import -window "$1" "$SHOTS/drawn.png"
  convert "$SHOTS/drawn.png" -colorspace Gray -threshold 40% -negate -format "%[fx:int(1000*mean)]" info:
}
# Window $1 is painted: not black, as a window is before it is first painted.
painted() { (($(window_ink "$1") < 300)); }
# ... and shows some text too (or an icon's outline).
drawn() {
  local share
  share="$(window_ink "$1")"
  ((share > 0 && share < 300))
}

# Stage k's "Dále >" on (its caption black) once the box holds the answer,
# and off (grey) on a stage just opened: $1 is k, $2 what brought it about.
expect_next_on() {
  expect_ink ${NEXT_CAPTIONS[$1]} "\"Dále >\" to come on $2"
}
expect_next_off() {
  expect_blank ${NEXT_CAPTIONS[$1]} "\"Dále >\" to be off $2"
}

# Sets BOX to the message box "Skrbenice" once it shows with the keyboard
# focus (keystrokes then go to it); $1 says what should have brought it.
await_message_box() {
  await "$STATE_SECONDS" "the message box \"Skrbenice\" $1" xdotool search --onlyvisible --name "^Skrbenice\$"
  BOX="$(xdotool search --onlyvisible --name "^Skrbenice\$" | head -n1)"
  await "$STATE_SECONDS" "the message box \"Skrbenice\" $1 to get the keyboard focus" has_focus "$BOX"
}

# Closes the window with its title bar's close button.
click_close_box() {
  client_geometry
  local extents right top
  extents="$(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed 's/.*= //')"
  right="$(echo "$extents" | cut -d, -f2 | tr -d ' ')"
  top="$(echo "$extents" | cut -d, -f3 | tr -d ' ')"
  xdotool mousemove $((CX + CW + right - 10)) $((CY - top / 2)) click 1
}

# Waits for the game to end and checks its exit status.
expect_exit_0() {
  await "$STATE_SECONDS" "the game to end" sh -c "! kill -0 $GAME_PID"
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  ((status == 0)) || fail "the game ended with status $status: $(cat "$WORK/game.log")"
}

# What the program's own tables say: the stages with their answers, the
# hint's length and every control's place in the client area in twips,
# printed by game-facts (tests/support/gamefacts.cpp) at build time. The
# Linux build makes it; the Windows tests use it too.
GAME_FACTS="${GAME_FACTS:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/tests/game-facts.sh}"
[[ -f "$GAME_FACTS" ]] || {
  echo "no $GAME_FACTS: make it with cmake --build --preset linux --target game-facts-sh" >&2
  exit 1
}
source "$GAME_FACTS"

# Client pixels from twips, 15 to a pixel. With QT_SCALE_FACTOR set, the
# points are scaled as the window is (under wine, whose scale comes from
# WINE_DPI, set POINT_SCALE instead).
centre() { # left top width height -> "x y" of the control's centre
  awk -v s="${POINT_SCALE:-${QT_SCALE_FACTOR:-1}}" -v l="$1" -v t="$2" -v w="$3" -v h="$4" \
    'BEGIN { printf "%d %d\n", int((l + w / 2) / 15 * s + 0.5), int((t + h / 2) / 15 * s + 0.5) }'
}
rect() { # left top width height -> "x y width height"
  awk -v s="${POINT_SCALE:-${QT_SCALE_FACTOR:-1}}" -v l="$1" -v t="$2" -v w="$3" -v h="$4" \
    'BEGIN { printf "%d %d %d %d\n", int(l / 15 * s + 0.5), int(t / 15 * s + 0.5),
                                      int(w / 15 * s + 0.5), int(h / 15 * s + 0.5) }'
}
inside() { # left top width height -> the same without a two-pixel border
  echo "$(($1 + 30)) $(($2 + 30)) $(($3 - 60)) $(($4 - 60))"
}
caption() { # left top width height of a button -> its middle, where its caption is and no border
  echo "$(($1 + $3 / 4)) $(($2 + $4 / 4)) $(($3 / 2)) $(($4 / 2))"
}

# Intro panel
TEAM_BOX=($(centre $CONTROL_txtUvod))
TEAM_BOX_INSIDE=($(rect $(inside $CONTROL_txtUvod)))
OK_BUTTON=($(centre $CONTROL_cmdUvod))
START_BUTTON=($(centre $CONTROL_cmdVstup))    # "Spustit test"
PROMPT_LABEL=($(rect $CONTROL_lblUvod_3))     # "Zadej číslo týmu:"
GREETING_LABEL=($(rect $CONTROL_lblUvod_0))

# Stage panels; the arrays hold "x y" or "x y width height" per stage k, the
# hints and hint buttons empty on a stage without them.
NEXT_BUTTON=($(centre $CONTROL_cmdOK_0))      # "Dále >", the same place on every stage
# PICTURE_HINT_STAGE is the stage whose hint is a picture (the last such),
# where the scripts wait out one real countdown; 0 where no hint is one.
ANSWER_BOXES=() HINT_BUTTONS=() HINTS=() NEXT_CAPTIONS=() PICTURE_HINT_STAGE=0
for ((k = 0; k < STAGES; k++)); do
  if [[ "${HINT_KINDS[$k]}" == picture ]]; then PICTURE_HINT_STAGE=$k; fi
  box="CONTROL_txtText_$k" next="CONTROL_cmdOK_$k"
  ANSWER_BOXES+=("$(centre ${!box})")
  NEXT_CAPTIONS+=("$(rect $(caption ${!next}))")
  HINTS+=("$([[ -z "${HINT_RECTS[$k]}" ]] || rect ${HINT_RECTS[$k]})")
  HINT_BUTTONS+=("$([[ -z "${HINT_RECTS[$k]}" ]] || centre ${HINT_BUTTON_RECTS[$k]})")
done
RIDDLE_0=($(rect $CONTROL_lblText_0))
RIDDLE_1=($(rect $CONTROL_lblText_1))

# On the window itself, under the panels
PROGRESS_BAR=($(rect $CONTROL_prg1))

# Closing panel
COORDINATES=($(rect $CONTROL_lblZaver_2))
BURN_BUTTON=($(centre $CONTROL_cmdKonec))     # "Spálit zprávu"

# The closing panel's controls that Tab reaches, in tab order: its texts
# and "Spálit zprávu" (shell names: lblZaver_0, cmdKonec).
closing_tab_order() {
  local v name container
  for v in $(compgen -v TAB_INDEX_); do
    name="${v#TAB_INDEX_}" container="CONTAINER_${v#TAB_INDEX_}"
    if [[ "${!container}" == fraZaver && ( "$name" == lblZaver_* || "$name" == cmdKonec ) ]]; then echo "${!v} $name"; fi
  done | sort -n | cut -d' ' -f2
}
# The closing text that takes the focus as the panel shows: the first in
# reading order, top to bottom, then left to right.
closing_message() {
  local v
  for v in $(compgen -v CONTROL_lblZaver_); do
    read -r l t _ _ <<<"${!v}"
    echo "$t $l ${v#CONTROL_}"
  done | sort -n -k1,1 -k2,2 | head -n1 | cut -d' ' -f3
}
# How many Tabs (or, with "back", Shift+Tabs) lead from the closing message
# to "Spálit zprávu".
tabs_to_burn_button() { # [back]
  local order=($(closing_tab_order)) message button i n
  message="$(closing_message)"
  n=${#order[@]}
  for ((i = 0; i < n; i++)); do
    [[ "${order[i]}" == "$message" ]] && from=$i
    [[ "${order[i]}" == cmdKonec ]] && button=$i
  done
  if [[ "${1:-}" == back ]]; then echo $(((from - button + n) % n)); else echo $(((button - from + n) % n)); fi
}

