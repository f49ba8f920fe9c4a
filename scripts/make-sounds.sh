#!/usr/bin/env bash
# Makes the game's sound effects from plain synthesis with sox, into assets/Resources/audio/ (the
# music comes from scripts/make-music.py).
# Run it again after changing a recipe; the outputs are committed. sox runs with -R, so the noise
# in a recipe comes out the same each time.
set -euo pipefail

out="$(cd "$(dirname "$0")/.." && pwd)/assets/Resources/audio"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rate=44100
sx() { sox -R -V1 "$@"; }
# gen FILE EFFECTS...: a mono clip from nothing.
gen() { local file="$1"; shift; sx -n -r "$rate" -c 1 "$file" "$@"; }
# ogg NAME INPUT [PEAK_DB]: encodes one clip for the game, its peak set to PEAK_DB (default -3),
# so every recipe below is balanced by that one number instead of by its gains.
ogg() { sx "$2" -C 4 "$out/$1.ogg" gain -n "${3:--3}"; }

# ---- interface ----
gen "$work/click.wav" synth 0.05 sine 2200 synth 0.05 sine amod 60 fade q 0.001 0.05 0.04 gain -6
ogg au_Click "$work/click.wav" -6

gen "$work/s1.wav" synth 0.05 square 900 fade q 0.002 0.05 0.02 gain -14
gen "$work/s2.wav" synth 0.06 square 1350 fade q 0.002 0.06 0.03 gain -14
sx "$work/s1.wav" "$work/s2.wav" "$work/switch.wav"
ogg au_Switch "$work/switch.wav" -6

# ---- trading ----
for n in 1 2 3 4; do
  f=(0 784 988 1175 1568)
  gen "$work/t$n.wav" synth 0.09 pluck "${f[$n]}" fade q 0.002 0.09 0.04 gain -4
done
sx "$work/t1.wav" "$work/t2.wav" "$work/t3.wav" "$work/t4.wav" "$work/trade_ok.wav" pad 0 0.15 reverb 20
ogg au_SuccessfulTrade "$work/trade_ok.wav"

gen "$work/f1.wav" synth 0.16 sawtooth 220 fade q 0.005 0.16 0.05 gain -12
gen "$work/f2.wav" synth 0.28 sawtooth 165 fade q 0.005 0.28 0.18 gain -12
sx "$work/f1.wav" "$work/f2.wav" "$work/trade_fail.wav" lowpass 1800
ogg au_TransactionFailure "$work/trade_fail.wav"

gen "$work/coin.wav" synth 0.35 sine 1976 sine 2637 fade q 0.001 0.35 0.3 gain -8
ogg au_Purchase "$work/coin.wav"

gen "$work/up.wav" synth 0.6 sine 300-1200 fade q 0.01 0.6 0.2 tremolo 14 60 gain -6
ogg au_Upgrade "$work/up.wav"

# ---- home: storage, benches, food ----
gen "$work/box.wav" synth 0.25 brownnoise fade q 0.002 0.25 0.2 lowpass 300 gain 6
ogg au_Warehouse "$work/box.wav"

gen "$work/clank.wav" synth 0.4 square 620 square 931 fade q 0.001 0.4 0.35 highpass 500 gain -12
sx "$work/clank.wav" "$work/clank.wav" "$work/casting.wav" pad 0 0.05 reverb 30
ogg au_Casting "$work/casting.wav"

gen "$work/stitch.wav" synth 0.05 whitenoise fade q 0.002 0.05 0.04 bandpass 3000 600 gain -4 pad 0 0.06
sx "$work/stitch.wav" "$work/stitch.wav" "$work/stitch.wav" "$work/stitch.wav" "$work/sewing.wav"
ogg au_Sewing "$work/sewing.wav"

for n in 1 2 3 4 5; do
  f=(0 520 700 610 820 560)
  gen "$work/b$n.wav" synth 0.07 sine "${f[$n]}"-"$(( ${f[$n]} + 400 ))" fade q 0.005 0.07 0.04 gain -10 pad 0 0.04
done
sx "$work/b1.wav" "$work/b2.wav" "$work/b3.wav" "$work/b4.wav" "$work/b5.wav" "$work/medicine.wav"
ogg au_Medicine "$work/medicine.wav"

gen "$work/sizzle.wav" synth 1.2 pinknoise fade q 0.05 1.2 0.4 highpass 2500 tremolo 23 40 gain -10
ogg au_Cooking "$work/sizzle.wav" -8

gen "$work/crunch.wav" synth 0.07 brownnoise fade q 0.002 0.07 0.05 bandpass 1200 900 gain 2 pad 0 0.08
sx "$work/crunch.wav" "$work/crunch.wav" "$work/crunch.wav" "$work/eat.wav"
ogg au_Eat "$work/eat.wav"

gen "$work/gulp.wav" synth 0.14 sine 180-420 fade q 0.01 0.14 0.06 gain -4 pad 0 0.1
sx "$work/gulp.wav" "$work/gulp.wav" "$work/drink.wav"
ogg au_Drink "$work/drink.wav"

# ---- the player character ----
gen "$work/step.wav" synth 0.08 brownnoise fade q 0.002 0.08 0.07 lowpass 600 gain 2
ogg au_RoleWalk "$work/step.wav" -10

gen "$work/whoosh.wav" synth 0.3 pinknoise fade q 0.08 0.3 0.2 bandpass 900 400 gain 4
ogg au_RoleAttack "$work/whoosh.wav"

gen "$work/twang.wav" synth 0.4 pluck 196 fade q 0.001 0.4 0.3 overdrive 8 gain -8
ogg au_RoleCrossbow "$work/twang.wav"

gen "$work/shot.wav" synth 0.35 whitenoise fade q 0.001 0.35 0.33 lowpass 3000 overdrive 10 gain -4
ogg au_RoleGun "$work/shot.wav"

gen "$work/hurt.wav" synth 0.25 sawtooth 240-130 fade q 0.01 0.25 0.12 lowpass 1200 gain -8
ogg au_RoleInjured "$work/hurt.wav"

gen "$work/die.wav" synth 1.1 sawtooth 330-70 fade q 0.01 1.1 0.6 lowpass 1000 tremolo 6 50 gain -8
ogg au_RoleDie "$work/die.wav"

# ---- world ----
gen "$work/boom.wav" synth 1.4 brownnoise fade q 0.001 1.4 1.3 lowpass 400 overdrive 12 gain 2
ogg au_BombSound "$work/boom.wav"

gen "$work/growl.wav" synth 0.7 sawtooth 90-70 fade q 0.05 0.7 0.3 tremolo 28 70 lowpass 700 gain -4
ogg au_GreysAttack "$work/growl.wav"

gen "$work/plop.wav" synth 0.18 sine 900-300 fade q 0.002 0.18 0.1 gain -6
gen "$work/splash.wav" synth 0.4 whitenoise fade q 0.01 0.4 0.35 bandpass 1800 1500 gain -10
sx -m "$work/plop.wav" "$work/splash.wav" "$work/hooked.wav"
ogg au_HookedUp "$work/hooked.wav"

# A drop of rain on a leaf, for the rain's overlay: a soft falling plink with a little splash.
gen "$work/drop.wav" synth 0.09 sine 1500-520 fade q 0.002 0.09 0.07 gain -10
gen "$work/drip.wav" synth 0.06 pinknoise fade q 0.001 0.06 0.05 highpass 2500 gain -22
sx -m "$work/drop.wav" "$work/drip.wav" "$work/raindrop.wav" reverb 15
ogg au_RainDrop "$work/raindrop.wav" -14

echo "sounds written to $out"
ls -la "$out"
