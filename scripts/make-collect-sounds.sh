#!/usr/bin/env bash
# Makes the sounds collect points play when a collect starts (a collect point's m_audio), from
# plain synthesis with sox into assets/Resources/audio/, the way make-sounds.sh makes the rest.
# Run it again after changing a recipe; the outputs are committed.
set -euo pipefail

out="$(cd "$(dirname "$0")/.." && pwd)/assets/Resources/audio"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rate=44100
sx() { sox -R -V1 "$@"; }
gen() { local file="$1"; shift; sx -n -r "$rate" -c 1 "$file" "$@"; }
ogg() { sx "$2" -C 4 "$out/$1.ogg" gain -n "${3:--3}"; }

# An axe biting into wood, twice: a dull knock over a short burst of splintering noise.
gen "$work/knock.wav" synth 0.12 sine 140 fade q 0.001 0.12 0.1 gain -2
gen "$work/split.wav" synth 0.12 brownnoise fade q 0.001 0.12 0.09 bandpass 900 400
sx -m "$work/knock.wav" "$work/split.wav" "$work/chop1.wav" pad 0 0.28
sx "$work/chop1.wav" "$work/chop1.wav" "$work/chop.wav"
ogg au_Chop "$work/chop.wav"

# A pickaxe on rock: a bright ringing strike with a gritty tail.
gen "$work/ring.wav" synth 0.3 square 1240 square 1860 fade q 0.001 0.3 0.28 highpass 800 gain -10
gen "$work/grit.wav" synth 0.2 whitenoise fade q 0.001 0.2 0.18 lowpass 2500 gain -8
sx -m "$work/ring.wav" "$work/grit.wav" "$work/mine1.wav" pad 0 0.25
sx "$work/mine1.wav" "$work/mine1.wav" "$work/mine.wav"
ogg au_Mine "$work/mine.wav"

# Hands in leaves: soft rustles.
for n in 1 2 3; do
  gen "$work/r$n.wav" synth 0.14 pinknoise fade q 0.02 0.14 0.08 bandpass $((2400 + n * 500)) 1200 gain -4 pad 0 0.06
done
sx "$work/r1.wav" "$work/r2.wav" "$work/r3.wav" "$work/gather.wav"
ogg au_Gather "$work/gather.wav"
