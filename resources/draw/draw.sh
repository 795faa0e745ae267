#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the pictures and the icon anew into resources/: builds and runs the
# drawing program, then encodes the pictures and their @2x copies as baseline
# JPEG with ImageMagick, full-resolution colour for Image1 to Image3 and 4:2:0
# for Image4.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cmake --build "$root/build" --target draw-pictures
QT_QPA_PLATFORM=offscreen "$root/build/resources/draw/draw-pictures" "$root/resources"
cd "$root/resources/pictures"
for n in 1 2 3 4; do
  sampling=1x1
  if ((n == 4)); then sampling=2x2; fi
  for copy in "" "@2x"; do
    density=96
    if [[ -n "$copy" ]]; then density=192; fi
    convert "Image$n$copy.png" -strip -sampling-factor "$sampling" -quality 92 -interlace none \
      -units PixelsPerInch -density "$density" "Image$n$copy.jpg"
    rm "Image$n$copy.png"
  done
done
