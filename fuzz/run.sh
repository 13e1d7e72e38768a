#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UBSan) and fuzzes each for a bounded time, starting from
# the committed seed corpus (left unchanged: the fuzzer works on a copy). A crash, a hang past the timeout or
# an out-of-memory fails the run; the input is left in build/fuzz/artifacts/ and belongs, once the fault is
# mended, in fuzz/regressions/<target>/, which the ordinary tests replay.
#   fuzz/run.sh [seconds per target]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p build/fuzz/artifacts
run() {  # target dictionary extra-options...
  local target="$1" dict="$2"
  shift 2
  mkdir -p "$work/$target"
  cp fuzz/corpus/"$target"/* "$work/$target"/
  for f in fuzz/regressions/"$target"/*; do [ -f "$f" ] && cp "$f" "$work/$target"/; done
  echo "== fuzzing $target for ${seconds}s"
  local status=0
  build/fuzz/fuzz/"$target"_fuzz -max_total_time="$seconds" -rss_limit_mb=2048 -dict="$dict" \
    -artifact_prefix=build/fuzz/artifacts/"$target"- -print_final_stats=1 "$@" "$work/$target" \
    >"$work/$target.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    tail -60 "$work/$target.log"
    echo "FUZZING FAILED: $target (the input is in build/fuzz/artifacts/)"
    return "$status"
  fi
  grep -E 'stat::(number_of_executed_units|peak_rss_mb)' "$work/$target.log"
}
# An opening may take at most 2 s for the largest seed (a quarter megabyte) even with the sanitizers.
run open_project fuzz/project.dict -timeout=2 -max_len=262144
run master_reply fuzz/master.dict -timeout=2
run digest_challenge fuzz/master.dict -timeout=2
