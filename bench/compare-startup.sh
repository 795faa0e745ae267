# SPDX-License-Identifier: MIT
# Shared by bench/startup and bench/windows-startup, sourced after
# tests/e2e/lib.sh and start_x. compare_startup GAME MINIMAL RUNS starts the
# two programs in turn through xprobe (prefixed by the LAUNCH array: nothing,
# or wine), RUNS times each after one warm-up, and prints every run, the
# medians and their ratios (game / minimal).
LAUNCH=()

compare_startup() {
  local game="$1" minimal="$2" runs="$3" probe="$root/build/bench/xprobe"
  measure() { # program -> "ms rss"
    local pid ms rss
    read -r pid ms rss < <("$probe" launch "${LAUNCH[@]}" "$1" 2>/dev/null)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$ms $rss"
  }
  median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

  : >"$WORK/game" && : >"$WORK/minimal"
  measure "$game" >/dev/null # warm the caches
  measure "$minimal" >/dev/null
  for ((i = 0; i < runs; ++i)); do
    measure "$minimal" >>"$WORK/minimal"
    measure "$game" >>"$WORK/game"
  done

  local game_ms game_rss min_ms min_rss
  game_ms="$(cut -d' ' -f1 "$WORK/game" | median)"
  game_rss="$(cut -d' ' -f2 "$WORK/game" | median)"
  min_ms="$(cut -d' ' -f1 "$WORK/minimal" | median)"
  min_rss="$(cut -d' ' -f2 "$WORK/minimal" | median)"
  echo "game runs (ms):    $(cut -d' ' -f1 "$WORK/game" | tr '\n' ' ')"
  echo "minimal runs (ms): $(cut -d' ' -f1 "$WORK/minimal" | tr '\n' ' ')"
  echo "runs: $runs each, medians"
  printf "time to a visible window: game %.1f ms, minimal window %.1f ms, ratio %.2f\n" \
    "$game_ms" "$min_ms" "$(echo "$game_ms / $min_ms" | bc -l)"
  printf "resident memory then:     game %d KiB, minimal window %d KiB, ratio %.2f\n" \
    "$game_rss" "$min_rss" "$(echo "$game_rss / $min_rss" | bc -l)"
}
