#!/usr/bin/env bash
# Runs every fuzz target for N seconds (default 60) with libFuzzer, the libraries under test instrumented:
#   bash scripts/fuzz.sh [SECONDS] [PARALLEL]
# Builds build/fuzz with clang (ASan+UBSan), grows build/fuzz/corpus/<target> from the seeds in
# tests/fuzz/corpus/<target> (and the shared ADO fixtures), runs up to PARALLEL (default 2) targets at a
# time and prints each target's executions per second and coverage; crashes are kept in build/fuzz/crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
parallel=${2:-2}
command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is needed (apt-get install clang)" >&2; exit 1; }
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DVAMORU_LIBFUZZER=ON -DVAMORU_TESTS=OFF -DVAMORU_BENCH=OFF >/dev/null
cmake --build build/fuzz -j"${parallel}" --target fuzzers
mkdir -p build/fuzz/corpus build/fuzz/crashes build/fuzz/logs
targets=()
for src in tests/fuzz/*_fuzzer.cpp; do targets+=("$(basename "$src" .cpp)"); done
run() {
  local t=$1 corpus=build/fuzz/corpus/$1
  mkdir -p "$corpus"
  local seeds=()
  [ -d "tests/fuzz/corpus/$t" ] && seeds+=("tests/fuzz/corpus/$t")
  [ -d ../shared/fixtures/ado ] && seeds+=(../shared/fixtures/ado)
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 QT_QPA_PLATFORM=offscreen \
    "build/fuzz/tests/fuzz/$t" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -max_len=131072 -print_final_stats=1 -artifact_prefix="build/fuzz/crashes/$t-" >"build/fuzz/logs/$t.log" 2>&1
}
export -f run
export seconds
status=0
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run {}' || status=$?
for t in "${targets[@]}"; do
  log=build/fuzz/logs/$t.log
  line=$(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$log" | tail -1 || true)
  execs=$(grep -E 'stat::average_exec_per_sec' "$log" | awk '{print $2}' || true)
  crash=$(grep -cE 'ERROR: (AddressSanitizer|libFuzzer|UndefinedBehaviorSanitizer)|runtime error' "$log" || true)
  echo "$t: ${seconds}s, exec/s ${execs:-?}, $(echo "$line" | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+[a-zA-Z]*'), faults ${crash}"
done
exit $status
