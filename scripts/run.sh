#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and starts it: scripts/run.sh [FILE]
set -euo pipefail
ici=$PWD
cd "$(dirname "$0")/.."
racine=$PWD

scripts/deps.sh
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build --preset release

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display: Lumeo needs a graphical session. Without one, run: xvfb-run scripts/run.sh" >&2
    exit 2
fi
# A file given relative to where the user is stays relative to there.
cd "$ici"
exec "$racine/build/release/bin/lumeo" "$@"
