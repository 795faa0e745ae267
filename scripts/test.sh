#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: the unit and widget
# tests, the real program under Xvfb and openbox, the desktop package, and the
# random play again in a build with AddressSanitizer and UBSan.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh" --tests

echo "== Sanitizer build of the random play"
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize" --parallel "$(nproc)" --target tst_randomplay

status=0
echo "== Random play under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd "$root/build-sanitize" && \
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  ./tests/tst_randomplay) || status=$?

echo "== Tests"
cd "$root/build"
ctest --output-on-failure --timeout 600 || status=$?
exit "$status"
