#!/usr/bin/env bash
# The game in a window under Xvfb: the main thread's CPU time per frame of the car-cap main screen
# (no panel open) in a window fixed at 540x960 (bench_window_frame), beside a bare SDL2 window
# loop drawing one texture (anchor_bare_window_loop), taken in turns. Xvfb has no GPU: Mesa's
# software GL draws, and it is kept on the main thread (LP_NUM_THREADS=0) so the drawing a frame
# asks for is counted in both. Prints one "ROW" line (see bench/support/Figures.h). Needs a
# release build and xvfb-run.
# Usage: bench/window_cpu.sh [RUNS] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${RICH_UNDER_XVFB:-}" ]; then
  exec env RICH_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
runs=${1:-5}
frames=${2:-300}
bin=build/release/bench
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0

cpu() { # the CPU_MS_PER_FRAME figure of one run of "$@"; the DREW line goes to drew.txt
  local out
  out=$("$@" --frames "$frames") || { echo "$1 failed: $out" >&2; exit 1; }
  grep '^DREW ' <<<"$out" | cut -c6- >"$tmp/drew_$(basename "$1")"
  grep '^CPU_MS_PER_FRAME ' <<<"$out" | cut -d' ' -f2
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for _ in $(seq "$runs"); do
  cpu "$bin/anchor_bare_window_loop" >>"$tmp/anchor"
  cpu "$bin/bench_window_frame" >>"$tmp/game"
done
stats() { sort -g "$1" | awk '{v[NR]=$1} END {m = NR % 2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2; printf "%.3f %.3f %.3f\n", v[1], m, v[NR]}'; }
read -r amin amed amax < <(stats "$tmp/anchor")
read -r gmin gmed gmax < <(stats "$tmp/game")
ratio=$(awk -v g="$gmed" -v a="$amed" 'BEGIN {printf "%.2f", (a > 0 ? g / a : 0)}')
printf 'ROW\t%s\t%s\t%s\t%s ms\t%s\t%s\t%s\t%s\tms\t%sx\n' "window under Xvfb: main-thread CPU per frame" \
  "$(cat "$tmp/drew_bench_window_frame")" "bare SDL window loop: $(cat "$tmp/drew_anchor_bare_window_loop")" \
  "$amed" "<= 2.5x the anchor" "$gmin" "$gmed" "$gmax" "$ratio"
