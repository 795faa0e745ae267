#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up what is missing, builds, and runs every test: the unit and widget
# tests, the real program under Xvfb and openbox, the desktop package, the
# random play again in a build with AddressSanitizer and UBSan, a short fuzz
# run of the team-number reader, and the Windows program, cross-built here and
# played under wine.
#
#   bash scripts/test.sh           # everything
#   bash scripts/test.sh --linux   # the Linux tests alone: a host's check of
#                                  # new riddles, in a few minutes
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh" --tests

if [[ "${1:-}" == "--linux" ]]; then
  cd "$root"
  exec ctest --preset linux
fi

status=0
echo "== The Windows program, cross-built and played under wine"
started=$SECONDS
cd "$root"
if bash "$root/scripts/windows.sh" --tests; then
  ctest --preset windows || status=$?
else
  status=1
fi
echo "== Windows build and tests took $((SECONDS - started)) s"

echo "== Sanitizer build of the random play"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --parallel "$(nproc)" --target tst_randomplay

echo "== Random play under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd "$root/build-sanitize" && \
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  ./tests/tst_randomplay) || status=$?

bash "$root/tests/fuzz/run.sh" 60 || status=$?

echo "== Tests"
ctest --preset linux || status=$?

exit "$status"
