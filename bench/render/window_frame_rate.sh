#!/usr/bin/env bash
# The frame rate of `make run` on the busy field map in a window, under a virtual display (Xvfb, no
# graphics card: SDL draws with whatever it finds, Mesa's software OpenGL or its own software
# renderer). A saved game (busy_field_save.json) is put in slot 1 of a fresh data
# folder, the game is started with busy_field_window.txt, which plays its way onto the busy map, and
# left to play on for SECONDS; the game writes its frame rate to the log every ten seconds.
#
#   bench/render/window_frame_rate.sh [SECONDS] [SDL_RENDER_DRIVER]     (from the source root)
set -euo pipefail
seconds=${1:-40}
driver=${2:-}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-build}
data=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$data" "$log"' EXIT

cd "$root"
make build >/dev/null
mkdir -p "$data/1"
"$build/tools/savefile/savefile" write bench/render/busy_field_save.json "$data/1/gamedata.assets"
env ${driver:+SDL_RENDER_DRIVER=$driver} timeout --signal=INT "$seconds" \
  xvfb-run -a -s "-screen 0 1280x720x24" \
  make run ARGS="--data-dir $data --script bench/render/busy_field_window.txt --log-frame-rate" >"$log" 2>&1 || true
grep -E "render: drawing|frame rate:" "$log"
