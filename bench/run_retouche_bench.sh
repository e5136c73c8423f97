#!/usr/bin/env bash
# The adjustments and effects on a 24-megapixel picture, inside the process, then the same
# operations by the tools users would pick instead (ImageMagick and vips, from and to an
# uncompressed picture). The tools' times include reading and writing it: the plain copy at the
# head of each comparison is that share. Installs those tools (needed here only), builds the
# optimised program and makes its own photograph under build/bench-data/resample.
# Usage: bench/run_retouche_bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}

scripts/deps.sh
. bench/outils.sh
installe_outils imagemagick libvips-tools hyperfine

construit_release lumeo-bench-retouche
im=/usr/bin/convert

data=$PWD/build/bench-data/resample
mkdir -p "$data/out"
[ -f "$data/big.ppm" ] ||
    $im -seed 1 -size 6000x4000 plasma:fractal -blur 0x0.8 -depth 8 "$data/big.ppm"
cd "$data"

echo "== the adjustments and effects alone, inside the process"
"$bin/lumeo-bench-retouche" big.ppm "$runs"

echo "== the same by ImageMagick and vips, reading and writing an uncompressed picture"
hyperfine -w 1 -r "$runs" \
    "$im big.ppm out/copy.ppm" \
    "$im big.ppm -brightness-contrast 20x10 out/bc.ppm" \
    "vips linear big.ppm out/bc.v 1.2 10" \
    "$im big.ppm -modulate 110,120,105 out/hsl.ppm" \
    "$im big.ppm -equalize out/eq.ppm" \
    "vips hist_equal big.ppm out/eq.v" \
    "$im big.ppm -morphology Erode Square:1 out/erode.ppm" \
    "$im big.ppm -background black -rotate 30 out/rot.ppm" \
    "vips rotate big.ppm out/rot.v 30"
