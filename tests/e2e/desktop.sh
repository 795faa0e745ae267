#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program as a desktop starts it: its window class is the one its
# menu entry names, its legacy title reads right in the C locale, and without
# a session bus it leaves no bus helper running and writes nothing. Without a
# display it says so in one line and ends with status 1.
source "$(dirname "$0")/lib.sh"
ENTRY="$(dirname "$0")/../../packaging/cz.skrbenice.SilvestrovskaHra.desktop"

# Without a display, or with one that cannot be opened or cannot draw the
# game's text: one line in Czech and English that names the setting, status 1.
while IFS='|' read -r case setting; do
  step "$case"
  status=0
  message="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $setting "$GAME" 2>&1 >/dev/null)" || status=$?
  ((status == 1)) || fail "status $status, not 1: $message"
  [[ "$(printf '%s\n' "$message" | wc -l)" == 1 && "$message" == *displej* && "$message" == *display* ]] ||
    fail "not one line in Czech and English: $message"
  [[ "$message" == *"$setting"* ]] || fail "the line does not name $setting: $message"
done <<'EOF'
no display|
a display that cannot be opened|DISPLAY=:159
no such platform|QT_QPA_PLATFORM=nosuchplatform
a platform that draws no text|QT_QPA_PLATFORM=minimal
EOF
step "start-up"

start_x
# Bus helpers started for this display (they inherit its DISPLAY).
helpers() {
  local pid
  for pid in $(pgrep -f 'dbus-launch|dbus-daemon' || true); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY"; then echo -n "$pid "; fi
  done
}
mkdir "$WORK/home"
# As a menu starts it in a bare session: the C locale, no session bus.
env -u LC_ALL -u LANGUAGE -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR LANG=C HOME="$WORK/home" \
  "$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
wait_for 30 xdotool search --onlyvisible --classname '^silvestrovska-hra$' || fail "start: the game window did not show"
WINDOW="$(xdotool search --onlyvisible --classname '^silvestrovska-hra$' | head -n1)"

class="$(xprop -id "$WINDOW" WM_CLASS | sed 's/.*= //')"
wanted="$(sed -n 's/^StartupWMClass=//p' "$ENTRY")"
[[ -n "$wanted" ]] || fail "the menu entry names no window class"
[[ "$class" == "\"$wanted\", \"$wanted\"" ]] || fail "window class $class, the menu entry says $wanted"
# xprop reads the legacy title (Latin-1) and prints it in this script's UTF-8.
legacy="$(xprop -id "$WINDOW" WM_NAME | sed 's/^WM_NAME([A-Z_]*) = //')"
[[ "$legacy" == "\"$TITLE\"" ]] || fail "under LANG=C the legacy WM_NAME is $legacy"

wait_for 5 sh -c "xprop -id $WINDOW _NET_FRAME_EXTENTS | grep -q ="
await "$STATE_SECONDS" "the framed window to keep its place" stays_put "$WINDOW"
click_close_box
expect_exit_0
left="$(helpers)"
[[ -z "$left" ]] || fail "bus helpers left running: $(ps -o pid=,args= -p "$(echo $left | tr " " ,)")"
[[ ! -e "$WORK/home/.dbus" ]] || fail "wrote $(find "$WORK/home/.dbus")"
command -v dbus-launch >/dev/null || echo "note: without dbus-launch the bus library could start no bus here anyway"
echo "PASS"
