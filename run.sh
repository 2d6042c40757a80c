#!/usr/bin/env bash
# Installs what is missing, builds the Release build and starts the program with the options
# given. The program runs in its own data folder, so its database, debug log and result
# sheets stay out of the checkout.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages

say "Configuring build/release (Release)"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release

# Only the program and what it links (its translations among them): the tests and
# benchmarks are test.sh's business.
say "Building the program with $(cpu_count) jobs"
cmake --build build/release --parallel "$(cpu_count)" --target tempovik

program="$PWD/build/release/src/app/tempovik"
data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/Tempovik"
mkdir -p "$data_dir"
# The default settings name their sound clips "./Sounds/...", from the folder the program
# starts in. A link left dangling by a moved checkout is replaced; a folder of one's own stays.
if [ ! -e "$data_dir/Sounds" ]; then
  ln -sfn "$PWD/Sounds" "$data_dir/Sounds"
fi
# The help menu opens the manual from there too; the build makes it. A manual of one's own stays.
for manual in Bedienungsanleitung.pdf UserManual.pdf; do
  if [ ! -e "$data_dir/$manual" ]; then
    ln -sfn "$PWD/build/release/manual/$manual" "$data_dir/$manual"
  fi
done

say "Starting $program $* in $data_dir"
cd "$data_dir"
exec "$program" "$@"
