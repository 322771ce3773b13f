#!/usr/bin/env bash
# Builds the benchmarks into build/ (or $BUILD_DIR) and runs every one, each benchmark in a process
# of its own (the benchmarks of a program are sources of their own, each setting the process's
# models up its own way), one process a core:
#   bench.sh            each once, for one iteration: fails when one fails its own check of a result
#                       or does not run through; its figures are not judged (CI's bench stage)
#   bench.sh --figures  each five times with google-benchmark's measuring time, then a table of
#                       every figure (a counter with its "_limit" ceiling or "_floor" beside it):
#                       the bound, the least, median and greatest of the five runs, and whether
#                       the median holds; fails when a figure is missed or a run fails
# Options:
#   --cores LIST    the cores to run on, in taskset's form ("12", "0-3,8"); also $BENCH_CORES;
#                   by default every core this script may run on
#   --jobs N        only the first N of those cores
#   --only PATTERN  only the benchmarks whose "bench_<folder>/<name>" matches this extended regex
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

figures=false
cores=${BENCH_CORES:-}
jobs=""
only=""
while [ $# -gt 0 ]; do
  case "$1" in
    --figures) figures=true ;;
    --cores) cores=$2; shift ;;
    --jobs) jobs=$2; shift ;;
    --only) only=$2; shift ;;
    *) echo "usage: bench.sh [--figures] [--cores LIST] [--jobs N] [--only PATTERN]" >&2; exit 2 ;;
  esac
  shift
done

# Every core of a taskset list, one a line.
expand_cores() {
  local part
  for part in ${1//,/ }; do
    if [[ $part == *-* ]]; then seq "${part%-*}" "${part#*-}"; else echo "$part"; fi
  done
}
[ -n "$cores" ] || cores=$(taskset -pc $$ | sed 's/.*: //')
mapfile -t core_list < <(expand_cores "$cores")
[ -z "$jobs" ] || core_list=("${core_list[@]:0:$jobs}")

"$root/scripts/build.sh" --target benchmarks

if $figures; then
  # A figure counts when it holds in three warm runs of five: one run alone moves with the
  # machine.
  runs=5
  out=$build/bench-figures
  # google-benchmark's own measuring time: at least half a second a benchmark, unless it sets its own.
  timing=()
else
  runs=1
  out=$build/bench-runs
  timing=(--benchmark_min_time=0)
fi
rm -rf "$out"
mkdir -p "$out"

# The queue: one line a run of a benchmark, "run program name", the runs of each benchmark apart
# in time; every core takes the next line when it is free. Each run takes the benchmarks in an
# order of its own (the same every time the script runs), so that a benchmark's runs meet other
# neighbours: in one order for all, a program's benchmarks ran beside each other in every run, and
# the memory-heavy ones of a program could miss their figures together, five runs as one.
queue=$out/queue
listed=$out/benchmarks
: >"$listed"
for bench in "$build"/bench/bench_*; do
  # The build also leaves folders of generated sources under these names.
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  program=$(basename "$bench")
  if ! names=$("$bench" --benchmark_list_tests 2>"$out/$program.list"); then
    echo "-- $program FAILED to list its benchmarks"
    cat "$out/$program.list"
    exit 1
  fi
  for name in $(sed 's|/.*||' <<<"$names" | uniq); do
    [ -z "$only" ] || grep -Eq -- "$only" <<<"$program/$name" || continue
    echo "$program $name" >>"$listed"
  done
done
for ((run = 1; run <= runs; ++run)); do
  shuf --random-source=<(yes "$run") "$listed" | sed "s|^|$run |"
done >"$queue"
echo 0 >"$queue.taken"

# Prints the next line of the queue, or nothing when it is empty.
take() {
  local taken
  {
    flock 9
    taken=$(<"$queue.taken")
    echo $((taken + 1)) >"$queue.taken"
  } 9>"$queue.lock"
  sed -n "$((taken + 1))p" "$queue"
}

worker() {
  local core=$1 run program name log
  while read -r run program name < <(take) && [ -n "$name" ]; do
    log=$out/$run.$program.$name
    QT_QPA_PLATFORM=offscreen taskset -c "$core" "$build/bench/$program" "--benchmark_filter=^$name(/|\$)" \
      "${timing[@]}" --benchmark_out="$log.json" --benchmark_out_format=json >"$log.log" 2>&1 ||
      touch "$log.failed"
  done
}

echo "$(wc -l <"$queue") runs on cores ${core_list[*]}"
for core in "${core_list[@]}"; do
  worker "$core" &
done
wait

if $figures; then
  python3 "$root/scripts/bench_figures.py" "$out"
else
  failed=()
  while read -r program name; do
    log=$out/1.$program.$name
    if [ -f "$log.failed" ]; then
      echo "-- $program $name FAILED"
      failed+=("$program $name")
    else
      echo "-- $program $name"
    fi
    cat "$log.log"
  done <"$listed"
  [ ${#failed[@]} -eq 0 ] || { printf 'FAILED: %s\n' "${failed[@]}"; exit 1; }
fi
