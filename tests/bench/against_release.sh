#!/usr/bin/env bash
# Sets the figures of benchmarks of this tree beside the same benchmarks built on a release:
#
#   tests/bench/against_release.sh <commit> [bench ...]
#
# The release is checked out as a git worktree of <commit> in a temporary folder; each bench's
# source of this tree is copied into it, with its target from this tree's CMakeLists.txt, so
# both builds measure the same code with their own libraries (a bench uses only what both
# have). Both are built Release (the release in the temporary folder, this tree in
# build/bench) and run in this run, one beside the other: figures printed as a label, a tab and
# the number are set side by side with their ratio, any other output is shown whole for each
# build. Without benches named, those that print their figures so are run: bench_resultwindows,
# bench_textlayouts, bench_heatplan and bench_tournamentfiles. The temporary folder and the
# worktree are removed at the end. JOBS sets the build's parallel jobs (3 by default).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/common.sh"

if [ $# -lt 1 ]; then
  echo "usage: $0 <commit> [bench ...]" >&2
  exit 2
fi
commit=$(git -C "$root" rev-parse --verify "$1^{commit}")
shift
benches=("$@")
if [ ${#benches[@]} -eq 0 ]; then
  benches=(bench_resultwindows bench_textlayouts bench_heatplan bench_tournamentfiles)
fi
jobs=${JOBS:-3}

work=$(mktemp -d /tmp/tempovik-against-release.XXXXXX)
release="$work/release"
cleanup() {
  git -C "$root" worktree remove --force "$release" >/dev/null 2>&1 || true
  git -C "$root" worktree prune
  rm -rf "$work"
}
trap cleanup EXIT

# The statements of a CMakeLists.txt whose first argument is the target: `keep` prints them,
# `drop` all else.
statements_of() {
  awk -v target="$1" -v mode="$2" '
    function flush() {
      if (statement != "") {
        mine = statement ~ ("^[ \t]*[A-Za-z_]+\\([ \t\n]*" target "[ \t\n)]")
        if ((mode == "keep") == mine) printf "%s", statement
      }
      statement = ""; depth = 0
    }
    {
      statement = statement $0 "\n"
      line = $0; sub(/#.*/, "", line)
      depth += gsub(/\(/, "(", line) - gsub(/\)/, ")", line)
      if (depth <= 0) flush()
    }
    END { flush() }' "$3"
}

say "Checking out $(git -C "$root" rev-parse --short "$commit") in $release"
git -C "$root" worktree add --detach --quiet "$release" "$commit"
for bench in "${benches[@]}"; do
  source_file=$(cd "$root" && find tests -name "$bench.cpp" | head -n 1)
  if [ -z "$source_file" ]; then
    echo "no source $bench.cpp under tests" >&2
    exit 2
  fi
  area=$(dirname "$source_file")
  cp "$root/$source_file" "$release/$source_file"
  lists="$release/$area/CMakeLists.txt"
  statements_of "$bench" drop "$lists" >"$work/CMakeLists.txt"
  statements_of "$bench" keep "$root/$area/CMakeLists.txt" >>"$work/CMakeLists.txt"
  mv "$work/CMakeLists.txt" "$lists"
done

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Paths taken relative to the tree built, so that the release's next temporary folder finds its
# objects in the compiler cache.
build() {
  say "Building ${benches[*]} (Release) in $2"
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
  CCACHE_BASEDIR="$1" cmake --build "$2" --parallel "$jobs" --target "${benches[@]}" >/dev/null
}
build "$release" "$release/build"
build "$root" "$root/build/bench"

# The benches see no real settings, data or home folder.
mkdir -p "$work/home" "$work/config" "$work/data" "$work/runtime" "$work/tmp"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp" QT_QPA_PLATFORM=offscreen

for bench in "${benches[@]}"; do
  binary=$(cd "$root/build/bench" && find . -type f -name "$bench" | head -n 1)
  say "Running $bench of both builds"
  "$release/build/$binary" >"$work/release.out" &
  released=$!
  "$root/build/bench/$binary" >"$work/now.out" &
  present=$!
  status=0
  wait "$released" || status=$?
  wait "$present" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$bench failed:" >&2
    cat "$work/release.out" "$work/now.out" >&2
    exit 1
  fi
  # A bench that prints its figures otherwise shows both outputs whole, one after the other.
  if ! grep -q $'\t' "$work/now.out"; then
    echo "== $(git -C "$root" rev-parse --short "$commit")"
    cat "$work/release.out"
    echo "== this tree"
    cat "$work/now.out"
    continue
  fi
  awk -F '\t' -v release="$(git -C "$root" rev-parse --short "$commit")" '
    FILENAME == ARGV[1] { if (NF == 2) before[$1] = $2; next }
    { line[FNR] = $0; if (NF == 2 && length($1) > width) width = length($1) }
    END {
      printf "%-*s %14s %14s %7s\n", width, "", release, "this tree", "ratio"
      for (n = 1; n in line; ++n) {
        split(line[n], field, "\t")
        if (!(2 in field)) print line[n]
        else if (before[field[1]] > 0)
          printf "%-*s %14s %14s %7.2f\n", width, field[1], before[field[1]], field[2],
            field[2] / before[field[1]]
        else printf "%-*s %14s %14s\n", width, field[1], "-", field[2]
      }
    }' "$work/release.out" "$work/now.out"
done
