#!/usr/bin/env bash
# Every bench of the screens the player sees, in one run, as one table: the start to the first
# frame of the game's scene (bench/start_to_main.py), the software frames and the simulation frame
# (bench_real_screens), the window's main-thread CPU under Xvfb (bench/window_cpu.sh) and, when
# it is built, the memory over ten hours of game time (bench_memory_hours). Each figure is set
# beside its anchor measured in the same run, as min/median/max over repeated runs.
# Needs a release build (cmake --build --preset release -j4) and xvfb-run.
# Usage: bench/run_real_screens.sh [RUNS]   (default 7; the window bench takes RUNS/2+1)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
bin=build/release/bench
rows=$(mktemp)
trap 'rm -f "$rows"' EXIT

echo "# Benches of the real screens, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) CPUs, load average $(cut -d' ' -f1-3 /proc/loadavg)"
python3 bench/start_to_main.py --runs "$runs" | tee -a "$rows" >/dev/null
"$bin/bench_real_screens" --runs "$runs" | tee -a "$rows" >/dev/null
bench/window_cpu.sh $((runs / 2 + 1)) | tee -a "$rows" >/dev/null
if [ -x "$bin/bench_memory_hours" ]; then
  "$bin/bench_memory_hours" | grep '^ROW' | tee -a "$rows" >/dev/null || echo "bench_memory_hours printed no ROW line" >&2
fi
echo "load average after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| figure | anchor (median, same run) | goal | min | median | max | ratio to anchor |"
echo "|---|---|---|---|---|---|---|"
awk -F'\t' '$1 == "ROW" {printf "| %s | %s: %s | %s | %s | %s | %s %s | %s |\n", $2, $4, $5, $6, $7, $8, $9, $10, $11}' "$rows"
echo
echo "What each figure drew:"
awk -F'\t' '$1 == "ROW" {printf "- %s: %s\n", $2, $3}' "$rows"
