#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's table of packages says what scripts/packages.sh installs: each
# row's list is the script's list, word for word.
# Usage: readme-packages.sh PROJECT_ROOT
set -euo pipefail
root="$1"
source "$root/scripts/packages.sh"
failures=0
check() { # row label, list
  local row listed
  row="$(grep -F "| $1 |" "$root/README.md" | head -n1)"
  local packages_cell
  packages_cell="${row#*"| $1 |"}"
  listed="$(sed -E 's/^[^`]*`([^`]*)`.*/\1/' <<<"$packages_cell")"
  if [[ -z "$row" || "$listed" != "$2" ]]; then
    echo "FAIL: the README's row \"$1\" lists \"$listed\", scripts/packages.sh \"$2\"" >&2
    failures=$((failures + 1))
  fi
}
check "building and running" "${build_packages[*]}"
check "the tests (test command only)" "${test_packages[*]}"
check "the benchmarks (bench scripts only)" "${bench_packages[*]}"
check "the Windows program (\`scripts/windows.sh\`)" "${windows_packages[*]}"
check "its tests" "${windows_test_packages[*]}"
((failures == 0)) && echo PASS
