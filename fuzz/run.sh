#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one from its committed corpus.
#   fuzz/run.sh                 every target for 30 seconds (what CI does)
#   fuzz/run.sh 3600            every target for an hour
#   fuzz/run.sh 600 replay_fuzz one target for ten minutes
# New inputs the fuzzer finds go to build/fuzz/corpus/<target> (not committed); an input that
# breaks a target is saved as build/fuzz/crash-<target>-* and the script exits 1.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
./scripts/install_deps.sh scripts/fuzz_packages.txt
seconds="${1:-30}"
shift || true
build=build/fuzz
CC=clang CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
cmake --build "$build" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
failed=()
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target"
  echo "fuzz: $target for ${seconds} s"
  if ! "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/crash-$target-" \
      "$build/corpus/$target" "fuzz/corpus/$target" > "$build/$target.log" 2>&1; then
    tail -40 "$build/$target.log" >&2
    failed+=("$target")
  else
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build/$target.log" | tail -2 || true
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: broken: ${failed[*]} (inputs in $build/crash-*)" >&2
  exit 1
fi
