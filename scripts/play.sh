#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up what is missing, builds, and starts the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# A window needs a graphical session; say so before spending minutes on a build.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Silvestrovská hra needs a graphical session (no DISPLAY or WAYLAND_DISPLAY is set): start it from the desktop." >&2
  exit 1
fi
bash "$root/scripts/setup.sh"
exec "$root/build/app/silvestrovska-hra"
