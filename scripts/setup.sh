#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs whatever is missing on Debian 12, then configures and builds the
# game in build/. With --tests it also installs what the tests need (and
# makes the Czech locale they run in), with --bench what the tests and the
# benchmarks need.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

source "$root/scripts/packages.sh"
packages=("${build_packages[@]}")
tests=""
if [[ "${1:-}" == "--tests" || "${1:-}" == "--bench" ]]; then
  packages+=("${test_packages[@]}")
  tests=1
fi
if [[ "${1:-}" == "--bench" ]]; then
  packages+=("${bench_packages[@]}")
fi
install_missing "${packages[@]}"
# The random play runs in Czech too, where "," is the decimal point.
if [[ -n "$tests" ]]; then generate_locale cs_CZ.UTF-8; fi

# The build folders and their settings are CMake presets (CMakePresets.json).
cd "$root"
cmake --preset linux >/dev/null
if [[ -n "${1:-}" ]]; then
  cmake --build --preset linux --parallel "$(nproc)"
else
  cmake --build --preset linux --parallel "$(nproc)" --target silvestrovska-hra
fi
