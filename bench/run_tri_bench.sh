#!/usr/bin/env bash
# The sorted view's "[Largeur]" criterion on a folder of 20,000 small pictures of ten formats:
# every width read from the file headers, against ImageMagick's `identify -ping` printing the
# same widths. Installs the tools (needed here only), builds the optimised program and makes
# its own folder under build/bench-data/tri.   Usage: bench/run_tri_bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}

scripts/deps.sh
. bench/outils.sh
installe_outils imagemagick hyperfine

construit_release lumeo-bench-tri

data=$PWD/build/bench-data/tri
if [ ! -f "$data/fait" ]; then
    echo "making 20,000 pictures (once)"
    mkdir -p "$data/modeles" "$data/photos"
    convert -seed 3 -size 640x480 plasma:fractal "$data/modeles/m.ppm"
    formats=(jpg png gif tif bmp pcx tga ppm pgm ico)
    for f in "${formats[@]}"; do
        taille=640x480
        [ "$f" = ico ] && taille=128x128
        convert "$data/modeles/m.ppm" -resize "$taille" "$data/modeles/m.$f"
    done
    for i in $(seq -w 1 20000); do
        f=${formats[$((10#$i % ${#formats[@]}))]}
        cp "$data/modeles/m.$f" "$data/photos/p$i.$f"
    done
    touch "$data/fait"
fi
cd "$data/photos"

"$bin/lumeo-bench-tri" .
hyperfine -w 1 -r "$runs" \
    "$bin/lumeo-bench-tri ." \
    "identify -ping -format '%w\n' '*' >/dev/null"
