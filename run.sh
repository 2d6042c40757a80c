#!/usr/bin/env bash
# Installs what is missing, builds the Release build and starts the program
# with the options given (port simulator and the SQLite file by default).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages

say "Configuring build/release (Release)"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release

say "Building with $(cpu_count) jobs"
cmake --build build/release --parallel "$(cpu_count)"

program=build/release/src/app/tempovik
if [ ! -x "$program" ]; then
  say "Build finished. The program cannot be started yet: its entry point and controller are not built."
  exit 0
fi
say "Starting $program $*"
exec "$program" "$@"
