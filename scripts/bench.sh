#!/usr/bin/env bash
# Builds the benchmarks optimised (no sanitizers) and runs each; they print their ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/autogen-guard.sh build/bench
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVAMORU_TESTS=OFF -DVAMORU_BENCH=ON >/dev/null
cmake --build build/bench -j"$(nproc)"
for b in build/bench/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
