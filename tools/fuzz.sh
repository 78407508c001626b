#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz: clang, libFuzzer, ASan + UBSan) and
# runs each for SECONDS (default 20), starting from its seeds in
# fuzz/corpus/<target>.  New inputs found along the way stay in
# build/fuzz/work/<target>; a crash, hang (10 s), leak or undefined behaviour
# leaves its input in build/fuzz/artifacts/<target>/ and fails the run.
# Keep a mended fault's input as a seed in fuzz/corpus/<target>/.
#
#   tools/fuzz.sh [SECONDS] [TARGET ...]      e.g. tools/fuzz.sh 3600 ini bmp
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
seconds=${1:-20}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

failed=()
for t in "${targets[@]}"; do
  program="build/fuzz/bin/fuzz_$t"
  work="build/fuzz/work/$t"
  artifacts="build/fuzz/artifacts/$t/"
  mkdir -p "$work" "$artifacts"
  echo "== fuzz $t for ${seconds}s"
  if ! timeout $((seconds + 120)) "$program" "$work" "fuzz/corpus/$t" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$artifacts" -print_final_stats=1 \
        >"build/fuzz/$t.log" 2>&1; then
    failed+=("$t")
    tail -n 40 "build/fuzz/$t.log"
  else
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "build/fuzz/$t.log" | tail -n 2 | sed 's/^/   /'
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "== fuzzing found faults in: ${failed[*]} (inputs in build/fuzz/artifacts/)"
  exit 1
fi
