#!/usr/bin/env bash
# Installs what is missing, builds Vexlo with its tests and runs them headless.
#   ./test.sh [ctest options]              the normal build (build/test) and the quick tests:
#                                          every test but those labelled slow
#   ./test.sh --slow [ctest options]       the same build and the slow tests: the checks that
#                                          walk the whole puzzle bank or a public puzzle set
#   ./test.sh --sanitize [ctest options]   a second build (build/sanitize) with AddressSanitizer
#                                          and UndefinedBehaviorSanitizer of the test programs
#                                          only (and vexlo-cli, which the CLI tests run), and
#                                          the quick unit and QtTest suites on it
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./scripts/install_deps.sh build run test
export QT_QPA_PLATFORM=offscreen
if [ "${1-}" = "--sanitize" ]; then
  shift
  build=build/sanitize
  # -O1 with line tables: what the sanitizers recommend, and a quicker build than -O2 -g.
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DVEXLO_SANITIZE=ON \
    -DVEXLO_BUILD_TESTS=ON -DVEXLO_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" --target vexlo_tests
  # Leaks are reported for our code; the suppressions name the leaks of system libraries
  # that Qt loads (fonts, the platform plugin), which are not ours to mend.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan_suppressions.txt:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # The installed tree and the Debian package are checked by the normal build; the slow
  # checks walk the same code as the quick ones, many times over.
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -LE slow \
    -E '^(install_tree|debian_package)$' "$@"
  exit
fi
labels=(-LE slow)
if [ "${1-}" = "--slow" ]; then
  shift
  labels=(-L slow)
fi
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXLO_BUILD_TESTS=ON -DVEXLO_BUILD_BENCH=ON >/dev/null
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$(nproc)" "${labels[@]}" "$@"
