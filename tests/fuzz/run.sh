#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes the team-number reader for SECONDS (default 60), then prints which
# share of the reader's lines and branches the corpus reaches.
#
#   bash tests/fuzz/run.sh          # the short run of the test command
#   bash tests/fuzz/run.sh 600      # a long run
#
# The seed corpus (tests/fuzz/corpus) holds the tricky inputs; what the run
# finds besides is kept in build-fuzz/corpus and carried into the next run.
# A mismatch or a crash stops the run with the input in build-fuzz/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
seconds="${1:-60}"
build="$root/build-fuzz"

cmake -S "$root/tests/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null
mkdir -p "$build/corpus"

echo "== Fuzzing the team-number reader for $seconds s"
cd "$build"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ./fuzz_numbers -max_total_time="$seconds" -max_len=8192 -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$build/" corpus "$root/tests/fuzz/corpus" 2>fuzz.log || {
    tail -40 fuzz.log >&2
    echo "FAIL: the fuzzer found an input the reader gets wrong (above, and in $build/)" >&2
    exit 1
  }
grep -E '^#[0-9]+ +DONE|^stat::number_of_executed_units|^stat::new_units_added|^Done' fuzz.log || true

rm -f coverage.profraw
LLVM_PROFILE_FILE=coverage.profraw ./fuzz_numbers_coverage -runs=0 corpus "$root/tests/fuzz/corpus" >/dev/null 2>&1
llvm-profdata merge -sparse coverage.profraw -o coverage.profdata
echo "== Coverage of the reader by the corpus ($(find corpus "$root/tests/fuzz/corpus" -type f | wc -l) inputs)"
llvm-cov report ./fuzz_numbers_coverage -instr-profile=coverage.profdata "$root/platform/numbers.cpp" \
  | sed -n '1p;/numbers.cpp/p'
