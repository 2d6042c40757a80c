#!/usr/bin/env bash
# Installs what is missing, builds the Debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test suite. Exit code is ctest's.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages

say "Configuring build/test (Debug, ASan + UBSan)"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTEMPOVIK_SANITIZE=ON

say "Building with $(cpu_count) jobs"
cmake --build build/test --parallel "$(cpu_count)"

# Tests never see the user's real settings, database or home folder. The sandbox lives in
# memory where the system offers it: the suites create hundreds of SQLite files, whose
# syncs to disk would otherwise set the pace of the run.
sandbox=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/home" "$sandbox/config" "$sandbox/runtime" "$sandbox/tmp"
chmod 700 "$sandbox/runtime"
export HOME="$sandbox/home"
export XDG_CONFIG_HOME="$sandbox/config"
export XDG_DATA_HOME="$sandbox/home/.local/share"
export XDG_RUNTIME_DIR="$sandbox/runtime"
export TMPDIR="$sandbox/tmp"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}"
# Allocation stacks are walked along frame pointers, which this build keeps: the exact unwinder on
# every allocation made the suites ten times slower, and the suppressions match either way.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

say "Running tests"
set +e
ctest --test-dir build/test --output-on-failure --parallel "$(cpu_count)"
status=$?

# The race screen once more on a real (virtual) X server, where window frames, fonts and
# exposure come from X rather than the offscreen platform; its screenshots end in "_xcb".
# The keyboard library's strndup reads a name up to its length rather than up to a NUL,
# which strndup allows: the strict string check would stop X's start-up. A hang fails within
# a minute, as the suites' own limit does under CTest.
say "Running the race screen under Xvfb"
xvfb-run -a -s "-screen 0 1600x1200x24" timeout 60 env QT_QPA_PLATFORM=xcb \
  ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}" \
  build/test/tests/ui/tst_ui TestRaceScreen
xvfb_status=$?
set -e
[ $status -ne 0 ] && exit $status
exit $xvfb_status
