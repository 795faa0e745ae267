#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs whatever is missing on Debian 12, then configures and builds the
# game in build/. With --tests it also installs what the tests need, with
# --bench what the tests and the benchmarks need.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(build-essential cmake qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation2 qt6-l10n-tools)
if [[ "${1:-}" == "--tests" || "${1:-}" == "--bench" ]]; then
  # A real X server, a window manager and the tools that drive and look at
  # the real program; the checkers of the desktop package; its .deb builder;
  # clang's libFuzzer and coverage tools for the team-number reader.
  packages+=(xvfb openbox xdotool x11-utils imagemagick desktop-file-utils appstream dpkg-dev file lintian man-db
             clang libclang-rt-14-dev llvm)
fi
if [[ "${1:-}" == "--bench" ]]; then
  packages+=(libx11-dev libxtst-dev bc xclip) # for bench/xprobe, the figures and the clipboard
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  if [[ "$(id -u)" -ne 0 ]]; then sudo=(sudo); fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [[ -n "${1:-}" ]]; then
  cmake --build "$root/build" --parallel "$(nproc)"
else
  cmake --build "$root/build" --parallel "$(nproc)" --target silvestrovska-hra
fi
