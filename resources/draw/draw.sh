#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the pictures from the answers in the stage table, and the icons, into
# resources/: builds and runs the drawing program, encodes each picture it
# drew anew (and its @2x copy) as baseline JPEG with ImageMagick, full-
# resolution colour for Image1 to Image3 and 4:2:0 for Image4, and notes in
# resources/pictures/pictures.txt what it encoded. A picture whose drawing did
# not change keeps its JPEG; a host's own photo is never touched.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# A fresh clone has no build folder yet: configure it first.
if [[ ! -f "$root/build/CMakeCache.txt" ]]; then (cd "$root" && cmake --preset linux >/dev/null); fi
cmake --build "$root/build" --target draw-pictures
draw=("$root/build/resources/draw/draw-pictures")
QT_QPA_PLATFORM=offscreen "${draw[@]}" "$root/resources"
cd "$root/resources/pictures"
shopt -s nullglob
for png in Image*.png; do
  name="${png%.png}"
  sampling=1x1
  if [[ "$name" == Image4* ]]; then sampling=2x2; fi
  density=96
  if [[ "$name" == *@2x ]]; then density=192; fi
  convert "$png" -strip -sampling-factor "$sampling" -quality 92 -interlace none \
    -units PixelsPerInch -density "$density" "$name.jpg"
  rm "$png"
done
QT_QPA_PLATFORM=offscreen "${draw[@]}" --record "$root/resources"
