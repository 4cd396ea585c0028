#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the whole test suite: first a release build, then the
# same suite under AddressSanitizer and UndefinedBehaviorSanitizer, then every fuzz harness for a
# fixed number of inputs from its committed seeds (a clang build of its own).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
jobs=$(nproc)

cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs"
ctest --preset release -j"$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --preset asan -j"$jobs"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"
tests/fuzz/run-seeds.sh build/fuzz
