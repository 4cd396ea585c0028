#!/usr/bin/env bash
# Sets up what is missing, builds a release build and starts the game.
# Without a display it says so and runs headless for a few seconds, leaving a screenshot.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target richmerge
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running headless for 5 seconds; the last frame goes to build/screenshot.png"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec ./build/release/richmerge --headless --frames 300 \
    --screenshot build/screenshot.png "$@"
fi
exec ./build/release/richmerge "$@"
