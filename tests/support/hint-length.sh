#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every text that tells the players or a host how long the hint takes says
# what the game does: the rules on the intro panel, the README's How to play,
# the manual page, the AppStream text and the .deb's description.
set -euo pipefail
source_dir="$1"
build="$2"
source "$build/tests/game-facts.sh"
n="$HINT_SECONDS"
status=0
check() { # what, file, pattern (grep -E) that must occur
  if ! grep -qE -- "$3" "$2"; then
    echo "FAIL: $1 does not say the hint takes $n seconds (looked for /$3/ in $2)"
    status=1
  fi
}
# Every number of seconds in How to play is the hint's.
how_to_play="$(mktemp)"
trap 'rm -f "$how_to_play"' EXIT
sed -n '/^## How to play/,/^## /p' "$source_dir/README.md" | tr '\n' ' ' >"$how_to_play"
check "README's How to play" "$how_to_play" "\b$n seconds"
for stated in $(grep -oE '\b[0-9]+ seconds' "$how_to_play" | cut -d' ' -f1); do
  if [[ "$stated" != "$n" ]]; then
    echo "FAIL: README's How to play says $stated seconds; the hint takes $n"
    status=1
  fi
done
check "the manual page" "$build/packaging/silvestrovska-hra.6" "for $n seconds"
check "the AppStream text" "$build/packaging/cz.skrbenice.SilvestrovskaHra.metainfo.xml" "po $n vteřinách"
check "the .deb's description" "$build/CPackConfig.cmake" "a $n-second countdown"
rules="$(mktemp)"
printf '%s\n' "$RULES_TEXT" >"$rules"
check "the rules on the intro panel" "$rules" "až za $n vteřin[uy]? po stisknutí"
rm -f "$rules"
if ((status == 0)); then echo "PASS: every text says $n seconds"; fi
exit "$status"
