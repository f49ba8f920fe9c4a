#!/usr/bin/env bash
# The long run: the game program plays SOAK_DAYS game days in one sitting from a save past the
# prologue (tests/soak/: the save, the eve before the first day, the day and the night played
# again and again), records its figures at 06:00 of every day and keeps a copy of each day's save; then
# scripts/soak_report.py checks them, writes the table (CSV) and the plot (PNG) and says what it
# found. `make soak` builds the program under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer first; `make test` runs one day of it on the plain build.
#
# Usage: scripts/soak.sh BUILD_DIR [-- CMAKE_OPTION...]   (sanitizer build in BUILD_DIR/soak;
#                                                         the options: a compiler launcher, say)
#        scripts/soak.sh --game GAME --savefile TOOL --out DIR   (programs already built)
#   SOAK_DAYS  game days to play (default 7)
#   SOAK_DT    the length of a frame in seconds (default 1/60; a game day is 86400 frames at 1/60)
#   SOAK_SEED  where the game's random draws start (default 1: a run replays the same way)
#   JOBS       compile jobs of the sanitizer build (default 4)
#
# The output folder (BUILD_DIR/soak/run unless --out) holds the log, the data folder of the run,
# soak.csv and soak.png. Exits non-zero when the run fails or a check does.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
days=${SOAK_DAYS:-7}
dt=${SOAK_DT:-0.016666667}
seed=${SOAK_SEED:-1}
game="" savefile="" out="" build=""
cmake_options=()

while [ $# -gt 0 ]; do
  case "$1" in
    --game) game=$2; shift 2 ;;
    --savefile) savefile=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --) shift; cmake_options=("$@"); break ;;
    *) build=$1; shift ;;
  esac
done

sanitized=0
if [ -z "$game" ]; then
  build=${build:-build}
  case "$build" in /*) ;; *) build="$root/$build" ;; esac
  soak_build="$build/soak"
  sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  # The sanitizers' checks confuse the compiler's flow analysis: it warns of values "maybe used
  # uninitialized" inside the standard library (std::regex's states), which -Werror makes fatal.
  warnings="-Wno-maybe-uninitialized"
  echo "== building the game under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer in $soak_build"
  # The build's own options come last: line numbers in the sanitizers' reports need -g1.
  cmake -S "$root" -B "$soak_build" -G Ninja "${cmake_options[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1" "-DCMAKE_CXX_FLAGS=$sanitizers $warnings" \
    "-DCMAKE_EXE_LINKER_FLAGS=$sanitizers" >/dev/null || exit 1
  cmake --build "$soak_build" -j "${JOBS:-4}" --target game savefile || exit 1
  game="$soak_build/app/game"
  savefile="$soak_build/tools/savefile/savefile"
  out=${out:-$soak_build/run}
  sanitized=1
fi
if [ -z "$savefile" ] || [ -z "$out" ]; then
  echo "soak: --game needs --savefile and --out" >&2
  exit 2
fi
game=$(realpath "$game") savefile=$(realpath "$savefile") out=$(realpath -m "$out")

rm -rf "$out"
mkdir -p "$out/data/0"
"$savefile" write "$root/tests/soak/soak_game.json" "$out/data/0/gamedata.assets" || exit 1

# The scenario: the eve and its night, then every day with its night, numbered.
script="$out/soak.txt"
cp "$root/tests/soak/eve.txt" "$script"
sed "s/@DAY@/0/g" "$root/tests/soak/night.txt" >>"$script"
for day in $(seq 1 "$days"); do
  sed "s/@DAY@/$day/g" "$root/tests/soak/day.txt" "$root/tests/soak/night.txt" >>"$script"
done

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Leaks are reported when the program ends; any finding of the sanitizers ends the run at once.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/fuzz/leaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

echo "== playing $days game days (the log: $out/game.log)"
started=$(date +%s%N)
(cd "$out" && "$game" --headless --dt "$dt" --seed "$seed" --script "$script" --data-dir "$out/data") >"$out/game.log" 2>&1
status=$?
wall_ms=$((($(date +%s%N) - started) / 1000000))

python3 "$root/scripts/soak_report.py" --log "$out/game.log" --data "$out/data" --savefile "$savefile" \
  --days "$days" --status "$status" --wall-ms "$wall_ms" --sanitized "$sanitized" \
  --expected "$root/tests/soak/expected_errors.txt" --spending "$root/tests/soak/spending.json" \
  --csv "$out/soak.csv" --plot "$out/soak.png"
