#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UBSan) and fuzzes each for a bounded time, starting from
# the committed seed corpus and the inputs that once failed (left unchanged: the fuzzer works on a copy). A
# crash, a hang past the timeout or an out-of-memory fails the run; the input is left in build/fuzz/artifacts/
# and belongs, once the fault is mended, in fuzz/regressions/<target>/, which the ordinary tests replay.
#   fuzz/run.sh            every target for its own time (the table at the end, as CI runs it)
#   fuzz/run.sh <seconds>  every target for the seconds given
#   fuzz/run.sh --runs     every target for its own number of inputs from a fixed random seed, one after the
#                          other: the rates of the targets compared in the same run (docs/PERFORMANCE.md)
# Each target reports the inputs it ran, their rate, the coverage reached and its peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds_for_all="" by_runs=""
if [ "${1:-}" = "--runs" ]; then by_runs=1; else seconds_for_all="${1:-}"; fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
# AddressSanitizer keeps freed memory poisoned until this much more has been freed (256 MB by default). An
# input frees a few MB, so a stale use within it, or in the next inputs, is still caught; a smaller quarantine
# reuses memory that is already mapped instead of faulting in fresh pages for every allocation, which made the
# project-file targets spend a third of their time in the kernel. Memory that leaves the quarantine stays with
# the process instead of going back to the system every few seconds (and being faulted in again): giving it back
# took a sixth of the project-file targets' time, more on a loaded machine, where each return waits for every
# core (docs/PERFORMANCE.md). Options given by the caller come after and win.
export ASAN_OPTIONS="quarantine_size_mb=64:allocator_release_to_os_interval_ms=-1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# An input that runs longer than this many seconds is a hang. The slowest inputs (those that get the whole-model
# check) take a quarter of a second alone and under a second on two cores shared with a build; a real hang
# runs on for ever and is still found, this margin only keeps a loaded machine from failing a sound run.
timeout=30
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p build/fuzz/artifacts
run() {  # target program seconds runs dictionary extra-options...
  local target="$1" program="$2" seconds="${seconds_for_all:-$3}" runs="$4" dict="$5"
  shift 5
  local bound=(-max_total_time="$seconds")
  if [ -n "$by_runs" ]; then bound=(-runs="$runs" -seed=1); fi
  mkdir -p "$work/$target"
  cp fuzz/corpus/"$target"/* "$work/$target"/
  for f in fuzz/regressions/"$target"/*; do [ -f "$f" ] && cp "$f" "$work/$target"/; done
  echo "== fuzzing $target (${bound[*]})"
  local status=0
  build/fuzz/fuzz/"$program"_fuzz "${bound[@]}" -rss_limit_mb=2048 -timeout="$timeout" -dict="$dict" \
    -artifact_prefix=build/fuzz/artifacts/"$target"- -print_final_stats=1 "$@" "$work/$target" \
    >"$work/$target.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    tail -60 "$work/$target.log"
    echo "FUZZING FAILED: $target (the input is in build/fuzz/artifacts/)"
    return "$status"
  fi
  grep -a -E '^#[0-9]+.*(INITED|DONE)' "$work/$target.log" | sed 's/^/   /'
  grep -a -E 'stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$work/$target.log" | sed 's/^/   /'
}
# The project file: one target per file generation, all through the one opening. An input is at most
# max_len bytes (longer seeds are cut there, as files that end early): the compact seeds reach every
# section of the current format within it, the positional layouts of older files their first blocks.
# The master's replies are short and reach their coverage within seconds; the project files get the rest of
# the 145 s. The link lines are read by every way of reading short numbers that the machine has, against each
# other (25 s more, 170 s in all): a line of up to 4 KiB runs over 64 blocks of 64 bytes. (runs: the inputs of
# the rate measurement, about 20 s each.)
#   target           program           seconds  runs    dictionary                    options
run open_current     open_project      35       20000   fuzz/dict/open_current.dict   -max_len=8192
run open_previous    open_project      30       12000   fuzz/dict/open_previous.dict  -max_len=32768
run open_older       open_project      25       15000   fuzz/dict/open_older.dict     -max_len=16384
run open_legacy      open_project      25       15000   fuzz/dict/open_legacy.dict    -max_len=16384
run master_reply     master_reply      15       150000  fuzz/dict/master.dict
run digest_challenge digest_challenge  15       150000  fuzz/dict/master.dict
run link_lines       link_lines        25       30000   fuzz/dict/link_lines.dict     -max_len=4096
