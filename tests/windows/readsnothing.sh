#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program holds no path of the machine that built it, and reads no
# file of its own accord: started under wine with wine's file tracing, signed
# in and into the first stage, the game looks for no qt.conf, no
# qtlogging.ini, nothing in the folders that built it, and nothing beside
# itself but the DLLs that Windows' loader looks for there.
# Usage: readsnothing.sh GAME.exe QT_PREFIX PROJECT_ROOT
source "$(dirname "$0")/../e2e/lib.sh" "$1"
qt_prefix="$2" root="$3"

# The builder's folders: where its static Qt, the source and the build lie,
# and the home they lie in.
builder_folders=("$qt_prefix" "$(dirname "$qt_prefix")" "$root")
[[ -n "${HOME:-}" && "$HOME" != / ]] && builder_folders+=("$HOME")

step "the paths in the .exe"
# Every text in it, in bytes and in UTF-16.
{ strings -a -n 5 "$1"; strings -a -n 5 -e l "$1"; } >"$WORK/strings.txt"
paths="$(grep -oE '(^|[^A-Za-z0-9_.])/(root|home|tmp|usr|build|work|srv|opt|var)/[^ "]*' "$WORK/strings.txt" | sort -u || true)"
for folder in "${builder_folders[@]}"; do
  found="$(grep -F -- "$folder" "$WORK/strings.txt" | sort -u || true)"
  [[ -z "$found" ]] || fail "the .exe names the builder's $folder: $(head -3 <<<"$found" | tr '\n' ' ')"
done
[[ -z "$paths" ]] || fail "the .exe holds paths of the machine that built it: $(head -5 <<<"$paths" | tr '\n' ' ')"

# A copy in a folder of its own, as a player's download folder.
mkdir -p "$WORK/download"
cp "$1" "$WORK/download/silvestrovska-hra.exe"
# Wine's trace, and its messages, are kept with the screenshots when the test
# fails (wine has once ended here with status 1 before any window showed).
trace="$SHOTS/wine-trace.log"
# Started from its own folder, as Explorer starts it.
GAME_COMMAND=(sh -c 'cd "$(dirname "$1")" && WINEDEBUG=+pid,+file exec wine "$1" 2>"$2"' sh "$WORK/download/silvestrovska-hra.exe" "$trace")
start_x
step "start-up under file tracing"
start_game
sign_in_and_start
wineserver -k 2>/dev/null || true
{ wait "$GAME_PID"; } 2>/dev/null || true
GAME_PID=""

# Wine's trace names every file a process opens or looks for, as L"...", each
# line headed by the process's number; the game's is the process that traced
# its own file first.
own_folder="$(tr / '\\' <<<"${WORK#/}/download")"
game_process="$(grep -F -m1 -- "$WORK/download/silvestrovska-hra.exe" "$trace" | cut -d: -f1 || true)"
[[ -n "$game_process" ]] || fail "the trace shows no process opening $WORK/download/silvestrovska-hra.exe"
# Each name once, as a path from its drive's root: without \??\ or \\?\, the
# drive and the first backslash (wine's Z: is the Unix root).
grep "^$game_process:" "$trace" | grep -oE 'L"[^"]*"' \
  | sed -E 's/^L"(.*)"$/\1/; s/\\\\/\\/g; s/^(\\\?\?\\|\\\\\?\\)?([A-Za-z]:)?\\?//' \
  | sort -u >"$WORK/looked-for.txt"
(($(wc -l <"$WORK/looked-for.txt") > 10)) || fail "the trace names only $(wc -l <"$WORK/looked-for.txt") files"

step "the files the game looked for"
# The names that are the folder $1 or lie under it, whatever their case.
under() {
  FOLDER="$1" awk 'BEGIN {f = tolower(ENVIRON["FOLDER"])} {n = tolower($0)} n == f || index(n, f "\\") == 1'
}
forbidden="$(grep -iE '(^|\\)(qt6?\.conf|qtlogging\.ini)$' "$WORK/looked-for.txt" || true)"
[[ -z "$forbidden" ]] || fail "the game looked for Qt's configuration files: $(head -5 <<<"$forbidden" | tr '\n' ' ')"
for folder in "${builder_folders[@]}"; do
  # A builder's folder that holds this test's own (a temporary folder under
  # the home) is looked at for the program's own folder.
  [[ "$WORK/" != "$folder/"* ]] || continue
  windows_folder="$(tr / '\\' <<<"${folder#/}")"
  found="$(under "$windows_folder" <"$WORK/looked-for.txt")"
  [[ -z "$found" ]] || fail "the game looked in the builder's $folder: $(head -3 <<<"$found" | tr '\n' ' ')"
done
# Beside itself: only the DLLs that Windows' loader searches the program's
# folder for first, and the program itself.
beside="$(under "$own_folder" <"$WORK/looked-for.txt" | grep -vixF -- "$own_folder" \
  | grep -viE '\\silvestrovska-hra\.exe$|\.(dll|drv)$|\\$' || true)"
[[ -z "$beside" ]] || fail "the game looked for files beside itself: $(head -5 <<<"$beside" | tr '\n' ' ')"
echo "the game looked for $(wc -l <"$WORK/looked-for.txt") files, none of Qt's configuration or of the builder"
