#!/usr/bin/env bash
# Instructions a frame of the render benchmark's scenes, counted by callgrind: unlike the clock,
# the count is the same on a machine busy with other work. For each scene, the null renderer's
# frame (the game's step) and the software renderer's second pass over the same frame, and their
# sum, in millions of instructions; for the map change, a whole journey (its two frames drawn).
#
#   bench/render/count_instructions.sh [BUILD_DIR] [BENCHMARK_REGEX]
set -euo pipefail
build=${1:-build}
filter=${2:-.}
bench="$build/bench/render/render_bench"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Inclusive instructions of the named function over its calls (counted by its callers' lines).
per_call() {
  callgrind_annotate --inclusive=yes --tree=caller --threshold=100 "$1" 2>/dev/null | awk -v name="$2" '
    /^ *[0-9,]+ .*  < / { if (match($0, /\([0-9]+x\)/)) pending += substr($0, RSTART + 1, RLENGTH - 3); next }
    /^ *[0-9,]+ .*  \*  / { if (index($0, name)) { gsub(",", "", $1); ir = $1; n = pending } pending = 0; next }
    { pending = 0 }
    END { if (n > 0) printf "%d", ir / n; else print 0 }'
}
millions() { echo "$1 / 1000000" | bc -l; }

printf '%-36s %12s %12s %12s\n' scene "step (M)" "software (M)" "frame (M)"
for name in $("$bench" --benchmark_list_tests | grep SoftwareRenderer | grep -E "$filter"); do
  file="$out/$(echo "$name" | tr '/' '_').out"
  valgrind --tool=callgrind --callgrind-out-file="$file" "$bench" --benchmark_filter="^${name}\$" \
    --benchmark_min_time=0.5 >/dev/null 2>&1
  scene=${name%/SoftwareRenderer*}
  if [[ "$name" == MapChange* ]]; then
    printf '%-36s %12s %12s %12.1f\n' "$scene" - - "$(millions "$(per_call "$file" "bench_support::Journeys::travel")")"
    continue
  fi
  step=$(per_call "$file" "stepFrame")
  draw=$(per_call "$file" "drawFrameAgain")
  printf '%-36s %12.1f %12.1f %12.1f\n' "$scene" "$(millions "$step")" "$(millions "$draw")" "$(millions "$((step + draw))")"
done
