# SPDX-License-Identifier: MIT
# Shared by the tests of the real program: a private X server with openbox,
# the game started in it, helpers to look at and drive its window, and a
# clean-up of every process started here, however the test ends.
set -euo pipefail
# The answers hold Czech letters: xdotool reads them as UTF-8 whatever the caller's locale.
export LC_ALL=C.UTF-8

GAME="$1"
WORK="$(mktemp -d)"
XVFB_PID=""
WM_PID=""
GAME_PID=""
TITLE="Silvestrovská hra"

# The Windows program runs under wine, in the prefix the caller names or in a
# new one here; wine asks to download nothing (no Mono, no Gecko).
if [[ "$GAME" == *.exe ]]; then
  export WINEPREFIX="${WINEPREFIX:-$WORK/wine}" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  GAME_COMMAND=(wine "$GAME")
else
  GAME_COMMAND=("$GAME")
fi

cleanup() {
  if [[ "$GAME" == *.exe && -n "$XVFB_PID" ]]; then wineserver -k 2>/dev/null || true; fi
  for pid in "$GAME_PID" "$WM_PID" "$XVFB_PID"; do
    if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $* (display ${DISPLAY:-none})" >&2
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
    import -window root "/tmp/e2e-failure-$(basename "$0" .sh).png" 2>/dev/null || true
    echo "screenshot: /tmp/e2e-failure-$(basename "$0" .sh).png" >&2
  fi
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

start_x() {
  Xvfb -displayfd 3 -screen 0 "${SCREEN:-1024x768}x24" -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  wait_for 10 test -s "$WORK/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$WORK/display")"
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  # openbox sets the work area once its start-up is over and it manages new windows.
  wait_for 10 sh -c 'xprop -root -notype _NET_WORKAREA | grep -q =' || fail "openbox did not start"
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

# Starts the game and sets WINDOW to its client window.
start_game() {
  LC_ALL=C.UTF-8 "${GAME_COMMAND[@]}" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  wait_for 30 xdotool search --onlyvisible --name "^${TITLE}\$" || fail "the game window did not show"
  WINDOW="$(xdotool search --onlyvisible --name "^${TITLE}\$" | head -n1)"
  # The window is placed and sized once the window manager has framed it.
  wait_for 5 sh -c "xprop -id $WINDOW _NET_FRAME_EXTENTS | grep -q ="
  sleep 0.5
}

# Team 3 signs in from the keyboard (the first keystroke moves the focus to
# "OK", so Enter presses it) and starts the test: stage 0 shows.
sign_in_and_start() {
  xdotool type --delay 50 3
  xdotool key Return
  sleep 0.3
  click_at "${START_BUTTON[@]}"
}

# The client area's place on the screen: sets CX, CY, CW, CH.
client_geometry() {
  eval "$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/{print "CX="$4} /Absolute upper-left Y/{print "CY="$4} /Width:/{print "CW="$2} /Height:/{print "CH="$2}')"
}

# Clicks at a point given in pixels of the client area.
click_at() {
  client_geometry
  xdotool mousemove $((CX + $1)) $((CY + $2)) click 1
  sleep 0.3
}

# The share of dark (text) pixels in a rectangle of the client area, in per mille.
ink() {
  import -window "$WINDOW" "$WORK/shot.png"
  convert "$WORK/shot.png" -crop "$3x$4+$1+$2" +repage -colorspace Gray -threshold 40% -negate \
    -format "%[fx:int(1000*mean)]" info:
}

# How much of a progress bar is filled, in per mille of its length: the share
# of its middle row that is coloured (the chunk, in every style) rather than
# grey or white (the groove).
bar_fill() { # x y w h
  import -window "$WINDOW" "$WORK/bar.png"
  convert "$WORK/bar.png" -crop "$3x1+$1+$(($2 + $4 / 2))" +repage -colorspace HSL -channel G -separate \
    -threshold 25% -format "%[fx:int(1000*mean)]" info:
}

# Both wait up to 5 s for the screen to settle into what they expect.
expect_ink() { # x y w h: the rectangle shows text
  local share deadline=$((SECONDS + 5))
  until share="$(ink "$@")"; ((share > 20)); do
    ((SECONDS < deadline)) || fail "no text at $* (ink $share)"
    sleep 0.2
  done
}

expect_blank() { # x y w h: the rectangle is empty face colour
  local share deadline=$((SECONDS + 5))
  until share="$(ink "$@")"; ((share == 0)); do
    ((SECONDS < deadline)) || fail "unexpected ink at $* ($share)"
    sleep 0.2
  done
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
  wait_for 10 sh -c "! kill -0 $GAME_PID" || fail "the game did not end"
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
ANSWER_BOXES=() HINT_BUTTONS=() HINTS=()
for ((k = 0; k < STAGES; k++)); do
  box="CONTROL_txtText_$k"
  ANSWER_BOXES+=("$(centre ${!box})")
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
