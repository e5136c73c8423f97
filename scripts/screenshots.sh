#!/usr/bin/env bash
# Refreshes the screenshots of docs/ that the README shows: the program started on generated
# photographs under a virtual display (xvfb-run, so that windows are drawn with the desktop's
# own fonts and style), then its main window, full-screen viewer, converter and replace
# question, each saved as a PNG file. Builds what it needs in the test tree (build/asan).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=${LUMEO_TEST_BUILD:-build/asan}
[ -f "$build/build.ninja" ] || cmake --preset asan -B "$build" >/dev/null
cmake --build "$build" -j2 --target lumeo-captures
mkdir -p docs
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x800x24" \
    env QT_QPA_PLATFORM=xcb "$build/bin/lumeo-captures" "$PWD/docs"
