#!/usr/bin/env bash
# Start of the headless app to its first frame (and exit), and its peak memory.
# Goal at this stage: under 50 ms and 30 MB. Needs a release build and /usr/bin/time.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/release/richmerge
dir=$(mktemp -d)
for i in 1 2 3 4 5; do
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy /usr/bin/time -v "$bin" --headless --frames 1 --data-dir "$dir" 2>&1 \
    | grep -E 'Elapsed|Maximum resident'
done
rm -rf "$dir"
