#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a small notebook screen at 150 %: on 1366 x 768 its
# described place would put its bottom, the progress bar, below the screen.
# The whole window, frame included, stands on the screen, moved up by no more
# than it needs: its bottom edge is the screen's, its left edge where it was.
SCREEN=1366x768
export QT_SCALE_FACTOR=1.5
source "$(dirname "$0")/lib.sh"
start_x
step "start-up on a small screen"
start_game

client_geometry
extents="$(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed 's/.*= //' | tr -d ' ')"
IFS=, read -r left right top bottom <<<"$extents"
frame_x=$((CX - left)) frame_y=$((CY - top))
frame_w=$((CW + left + right)) frame_h=$((CH + top + bottom))
echo "frame ${frame_w}x${frame_h} at ${frame_x},${frame_y}"
((frame_x >= 0 && frame_y >= 0)) || fail "the frame starts off the screen"
((frame_x + frame_w <= 1366 && frame_y + frame_h <= 768)) || fail "the frame ends off the screen"
((frame_y + frame_h == 768)) || fail "moved up further than needed"
# The described client area's left edge, 109 pixels at 100 %, stays.
((CX == 163 || CX == 164)) || fail "moved sideways to ${CX}"
click_close_box
expect_exit_0
echo "PASS"
