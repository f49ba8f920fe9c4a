#!/usr/bin/env bash
# Renders the loading screen's picture from its SVG source (needs rsvg-convert, Debian package
# librsvg2-bin). The PNG is committed; the build never runs this.
# Run from the repository root: bash scripts/make-loading-art.sh
set -euo pipefail
out=assets/Resources/ui/loading
mkdir -p "$out"
rsvg-convert -w 960 -h 540 assets-src/loading/loading_bg.svg -o "$out/loading_bg.png"
