#!/usr/bin/env bash
# Browsing a folder of 24-megapixel photographs with the Down key in the main window (offscreen,
# 1920 x 1080): the next picture painted with and without it decoded ahead, beside the
# full-screen viewer's step and djpeg's full decode of the same file, in one run. Installs
# djpeg (needed here only), builds the optimised program and makes its photographs under
# build/bench-data/parcours.   Usage: bench/run_parcours_bench.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-7}

scripts/deps.sh
. bench/outils.sh
installe_outils imagemagick libjpeg-turbo-progs

construit_release lumeo-bench-parcours

data=$PWD/build/bench-data/parcours
if [ ! -f "$data/fait" ]; then
    echo "making the photographs (once)"
    mkdir -p "$data"
    convert -seed 1 -size 6000x4000 plasma:fractal -blur 0x0.8 -quality 90 "$data/p000.jpg"
    for i in $(seq 1 $((2 * rounds + 4))); do
        # The same photograph turned: another file that decodes at the same cost.
        jpegtran -rotate 180 -outfile "$data/$(printf p%03d $i).jpg" "$data/$(printf p%03d $((i - 1))).jpg"
    done
    touch "$data/fait"
fi

"$bin/lumeo-bench-parcours" "$data" "$rounds"
