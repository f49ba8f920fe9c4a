#!/bin/sh
# A content pack with a broken table must stop the start-up: the headless game exits non-zero
# and names the file, the element and the attribute.
set -u
game=$1
source_assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source_assets" "$work/assets"
# rewardNum of the first sign-in reward is no number any more.
sed -i '0,/rewardNum="3"/s//rewardNum="three"/' "$work/assets/Resources/xmlData/dailySign.xml"
"$game" --headless --frames 2 --assets "$work/assets" --data-dir "$work/data" >"$work/out" 2>&1
status=$?
cat "$work/out"
[ "$status" -eq 3 ] || { echo "expected exit status 3, got $status"; exit 1; }
grep -q 'start-up failed: .*dailySign.*Item.*rewardNum' "$work/out" || { echo "the error does not name file, element and attribute"; exit 1; }
