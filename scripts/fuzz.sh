#!/usr/bin/env bash
# Fuzzes the MS-NRBF reader for about a minute with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, then replays the committed seed corpus under the same sanitizers.
# Usage: scripts/fuzz.sh BUILD_DIR   (FUZZ_SECONDS overrides the duration)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
out="$build/fuzz-nrbf"
corpus="$root/tests/engine/nrbf/corpus"

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found (scripts/deps.sh installs clang and libclang-rt-14-dev)" >&2
  exit 1
fi
cmake -S "$root/fuzz/nrbf" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out"

# New inputs go to a scratch copy; the committed corpus only changes by hand.
work="$out/corpus"
mkdir -p "$work"
cp "$corpus"/* "$work"/
echo "== fuzzing for ${FUZZ_SECONDS:-60} s"
"$out/nrbf_reader_fuzzer" -max_total_time="${FUZZ_SECONDS:-60}" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$out/" -print_final_stats=1 "$work"

echo "== replaying the seed corpus"
"$out/nrbf_reader_fuzzer" "$corpus"/*
echo "fuzz: done"
