#!/usr/bin/env bash
# Fuzzes every reader of outside bytes (the targets of fuzz/, one program each) with libFuzzer
# under AddressSanitizer and UndefinedBehaviorSanitizer, FUZZ_SECONDS per target, then replays
# every committed seed corpus under the same sanitizers and prints how many inputs each target ran.
#
# Usage: scripts/fuzz.sh BUILD_DIR
#   FUZZ_SECONDS   seconds of fuzzing per target (default 60)
#   FUZZ_TARGETS   the targets to run, separated by spaces (default: every folder of fuzz/)
#   FUZZ_JOBS      targets fuzzed at the same time (default 1: the machine is shared)
#   JOBS           compile jobs (default 3)
#
# What the fuzzer finds new stays in BUILD_DIR/fuzz/work/<target> (a later run goes on from it);
# an input that breaks a reader is written to BUILD_DIR/fuzz/artifacts/<target>/ and, once the
# reader is mended, belongs in fuzz/<target>/corpus. The committed corpora change only by hand.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
out="$build/fuzz"
seconds=${FUZZ_SECONDS:-60}
parallel=${FUZZ_JOBS:-1}

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found (scripts/deps.sh installs clang and libclang-rt-14-dev)" >&2
  exit 1
fi

if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  targets=()
  for dir in "$root"/fuzz/*/; do
    name=$(basename "$dir")
    [ -f "$dir/${name}_fuzzer.cpp" ] && targets+=("$name")
  done
fi

cmake -S "$root/fuzz" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null || exit 1
cmake --build "$out" -j "${JOBS:-3}" --target "${targets[@]/%/_fuzzer}" || exit 1
mkdir -p "$out/logs"
export LSAN_OPTIONS="suppressions=$root/fuzz/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# fuzz_one NAME: fuzzes one target; its log is logs/NAME.log.
fuzz_one() {
  local name=$1 work="$out/work/$1" artifacts="$out/artifacts/$1/"
  mkdir -p "$work" "$artifacts"
  cp -n "$root/fuzz/$name/corpus/"* "$work/" 2>/dev/null
  # The readers log every fault they meet; the fuzzer's own report and the sanitizers' survive.
  "$out/${name}_fuzzer" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$artifacts" "$work" >"$out/logs/$name.log" 2>&1
}

echo "== fuzzing ${#targets[@]} targets for $seconds s each, $parallel at a time"
running=0
for name in "${targets[@]}"; do
  echo "   $name"
  fuzz_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

echo "== replaying the seed corpora under the sanitizers"
failed=0
printf '%-20s %14s  %s\n' target executions result
for name in "${targets[@]}"; do
  log="$out/logs/$name.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  result=clean
  if grep -q -E '^==[0-9]+==ERROR|^SUMMARY: |deadly signal|Test unit written' "$log"; then
    result="FOUND A FAULT (see $log and ${out#"$root"/}/artifacts/$name/)"
    failed=1
  fi
  if ! "$out/${name}_fuzzer" "$root/fuzz/$name/corpus/"* >"$out/logs/$name.replay.log" 2>&1; then
    result="$result; the corpus replay FAILED (see $out/logs/$name.replay.log)"
    failed=1
  fi
  printf '%-20s %14s  %s\n' "$name" "${runs:-?}" "$result"
done
[ "$failed" -eq 0 ] && echo "fuzz: done, nothing found" || echo "fuzz: faults found" >&2
exit "$failed"
