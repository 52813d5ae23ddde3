#!/usr/bin/env bash
# Builds the programs and runs the client against a local centrald with demo data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAMORU_TESTS=OFF >/dev/null
cmake --build build/run -j"$(nproc)"
root=${CENTRALD_ROOT:-$PWD/build/run/demo-root}
port=${CENTRALD_PORT:-8899}
mkdir -p "$root"
if [ ! -x build/run/central/centrald ]; then
  echo "centrald is not built yet; nothing to run." >&2
  exit 0
fi
build/run/central/centrald --root "$root" --port "$port" --demo &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true' EXIT
sleep 1
if [ -x build/run/app/vamoru ]; then
  build/run/app/vamoru "$@"
else
  echo "centrald is running on 127.0.0.1:$port with demo data (root $root); press Ctrl+C to stop."
  wait $server
fi
