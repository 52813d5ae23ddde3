#!/usr/bin/env bash
# Usage: autogen-guard.sh BUILD_DIR
# Qt's moc step of an existing build folder can miss headers that arrived since the last build (links then
# fail with a missing vtable). When the set of headers changed, the folder's moc caches are dropped so that
# they are made again; the rest of the build folder stays.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
[ -d "$dir" ] || exit 0
sum=$(find . -path ./build -prune -o -name '*.h' -print | LC_ALL=C sort | md5sum | cut -d' ' -f1)
stamp="$dir/.headers.md5"
if [ "$(cat "$stamp" 2>/dev/null || true)" != "$sum" ]; then
  find "$dir" -type d -name '*_autogen' -prune -exec rm -rf {} +
  echo "$sum" > "$stamp"
fi
