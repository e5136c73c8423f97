#!/usr/bin/env bash
# Compares Lumeo's picture engine, side by side in one run, with the tools users would pick
# instead: the fitted load of a 24-megapixel JPEG against a full djpeg decode, `lumeo-cli info`
# against ImageMagick's `identify -ping`, and `lumeo-cli convert` against `mogrify` and one
# `vips copy` per file. It installs those tools (they are needed here only), builds the
# optimised program, makes its own test photographs under build/bench-data, and times each
# comparison with hyperfine.   Usage: bench/run_benchmarks.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}

scripts/deps.sh
. bench/outils.sh
installe_outils libjpeg-turbo-progs imagemagick libvips-tools hyperfine

construit_release lumeo-cli lumeo-bench-load

# Test photographs: plasma fractals have the noise and smooth gradients of photographs, and
# the same seed gives the same pictures on every machine.
data=$PWD/build/bench-data
mkdir -p "$data/photos" "$data/many" "$data/out"
if [ ! -f "$data/big.jpg" ]; then
    echo "making the test photographs (once)"
    convert -seed 1 -size 6000x4000 plasma:fractal -blur 0x0.8 -quality 90 "$data/big.jpg"
    for i in 1 2 3 4 5 6 7 8; do
        convert -seed $((10 + i)) -size 3000x2000 plasma:fractal -blur 0x0.8 -quality 90 \
            "$data/photos/photo$i.jpg"
    done
    convert -seed 3 -size 640x480 plasma:fractal "$data/small.ppm"
    formats=(jpg png gif tif bmp pcx tga ppm pgm ico)
    for f in "${formats[@]}"; do
        if [ "$f" = ico ]; then
            convert "$data/small.ppm" -resize 128x128 "$data/small.$f"
        else
            convert "$data/small.ppm" "$data/small.$f"
        fi
    done
    for i in $(seq -w 1 1000); do
        f=${formats[$((10#$i % ${#formats[@]}))]}
        cp "$data/small.$f" "$data/many/p$i.$f"
    done
fi
cd "$data"

echo "== fitted load of a 24-megapixel JPEG into 1280 x 800, against a full decode"
"$bin/lumeo-bench-load" big.jpg 1280x800
hyperfine -N -w 2 -r "$runs" \
    "$bin/lumeo-bench-load big.jpg 1280x800" \
    "djpeg -outfile /dev/null big.jpg" \
    "djpeg -scale 1/4 -outfile /dev/null big.jpg"
echo "== the same, ten pictures in one process against ten full decodes"
hyperfine -w 1 -r "$runs" \
    "$bin/lumeo-bench-load big.jpg 1280x800 10 >/dev/null" \
    "for i in 1 2 3 4 5 6 7 8 9 10; do djpeg -outfile /dev/null big.jpg; done"

echo "== header information of 1,000 pictures"
hyperfine -w 2 -r "$runs" \
    "$bin/lumeo-cli info many/* >/dev/null" \
    "identify -ping many/* >/dev/null"

echo "== 8 photographs of 6 megapixels to TIFF PackBits"
hyperfine -w 1 -r "$runs" --prepare "rm -f out/*" \
    "$bin/lumeo-cli convert --format tif --tiff packbits --dest out photos/*.jpg" \
    "mogrify -path out -format tif -compress RLE photos/*.jpg" \
    "for f in photos/*.jpg; do vips copy \$f out/\$(basename \$f .jpg).tif[compression=packbits]; done"

echo "== the same to PNG, deflate level 6 with adaptive filtering"
hyperfine -w 1 -r "$runs" --prepare "rm -f out/*" \
    "$bin/lumeo-cli convert --format png --png-level 6 --dest out photos/*.jpg" \
    "mogrify -path out -format png -define png:compression-level=6 -define png:compression-filter=5 photos/*.jpg" \
    "for f in photos/*.jpg; do vips copy \$f out/\$(basename \$f .jpg).png[compression=6,filter=all]; done"
