#!/usr/bin/env bash
# Runs every fuzz harness of a fuzz build for a fixed number of inputs, starting from its committed
# seeds; new inputs go to a scratch folder, so the committed corpus never changes. A finding stops
# the run with the harness's report and leaves the reproducer in the scratch folder.
#   tests/fuzz/run-seeds.sh [build dir, default build/fuzz]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build/fuzz}" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

for corpus in "$root"/tests/fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  harness="$build/tests/fuzz/fuzz_$name"
  # Each input of the store harness opens real files; it gets fewer runs to stay in step.
  runs=30000
  [ "$name" = Store ] && runs=3000
  dict=()
  case "$name" in Settings | InputSettings | UIConfig | Reply | MoneyText | RankBoard) dict=(-dict="$root/tests/fuzz/json.dict") ;; esac
  mkdir -p "$scratch/$name"
  echo "fuzz_$name: $runs inputs"
  if ! (cd "$scratch/$name" && "$harness" -runs="$runs" -seed=1 -timeout=20 -rss_limit_mb=2048 \
        "${dict[@]}" -print_final_stats=0 "$scratch/$name" "$corpus" \
        >"$scratch/$name.log" 2>&1); then
    tail -n 40 "$scratch/$name.log"
    echo "fuzz_$name failed; reproducers in $scratch/$name:"
    ls "$scratch/$name" | grep -E '^(crash|leak|timeout|oom)-' || true
    trap - EXIT
    exit 1
  fi
done
