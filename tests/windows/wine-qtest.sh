#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a QtTest program for Windows under wine in a private X server with
# openbox: wine-qtest.sh TEST.exe. Its exit status is the test's; its report,
# which wine's console does not pass on to a pipe, is written to a file first.
source "$(dirname "$0")/../e2e/lib.sh" "$1"
start_x
status=0
wine "$1" -o "$WORK/report.txt,txt" || status=$?
# Wine has no per-monitor DPI scaling of window frames; Qt says so for every window.
grep -v "EnableNonClientDpiScaling() failed" "$WORK/report.txt" || true
exit "$status"
