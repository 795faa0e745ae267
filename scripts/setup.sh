#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs whatever is missing on Debian 12, then configures and builds the
# game in build/. With --tests it also installs what the tests need, with
# --bench what the tests and the benchmarks need.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

source "$root/scripts/packages.sh"
packages=("${build_packages[@]}")
if [[ "${1:-}" == "--tests" || "${1:-}" == "--bench" ]]; then
  packages+=("${test_packages[@]}")
fi
if [[ "${1:-}" == "--bench" ]]; then
  packages+=("${bench_packages[@]}")
fi
install_missing "${packages[@]}"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [[ -n "${1:-}" ]]; then
  cmake --build "$root/build" --parallel "$(nproc)"
else
  cmake --build "$root/build" --parallel "$(nproc)" --target silvestrovska-hra
fi
