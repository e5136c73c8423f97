#!/usr/bin/env bash
# Resampling side by side with the tools users would pick instead, in one run on the same
# photographs: miniatures 160 pixels wide of 60 photographs against vipsthumbnail and
# ImageMagick's -thumbnail, and a Lanczos 3 reduction of a 24-megapixel picture to half size
# against `vips resize` and ImageMagick, from a JPEG and from an uncompressed picture. Installs
# those tools (needed here only), builds the optimised program, makes its own photographs
# under build/bench-data/resample, and times each comparison with hyperfine.
# Usage: bench/run_resample_bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}

scripts/deps.sh
. bench/outils.sh
installe_outils imagemagick libvips-tools hyperfine

construit_release lumeo-cli lumeo-bench-resample
im=/usr/bin/convert

# Photographs: plasma fractals have the noise and smooth gradients of photographs; the same
# seeds give the same pictures on every machine. Six 6-megapixel pictures, ten copies each.
data=$PWD/build/bench-data/resample
mkdir -p "$data/photos" "$data/out"
if [ ! -f "$data/big.ppm" ]; then
    echo "making the test photographs (once)"
    for i in 1 2 3 4 5 6; do
        $im -seed $((20 + i)) -size 3000x2000 plasma:fractal -blur 0x0.8 -quality 90 "$data/p$i.jpg"
        for c in 0 1 2 3 4 5 6 7 8 9; do cp "$data/p$i.jpg" "$data/photos/photo$i$c.jpg"; done
    done
    $im -seed 1 -size 6000x4000 plasma:fractal -blur 0x0.8 -depth 8 "$data/big.ppm"
    $im "$data/big.ppm" -quality 90 "$data/big.jpg"
fi
cd "$data"

echo "== miniatures 160 pixels wide of 60 photographs of 6 megapixels (JPEG out)"
hyperfine -w 1 -r "$runs" --prepare "rm -f out/*" \
    "$bin/lumeo-cli miniatures --width 160 --filter lanczos3 --format jpg --dest out photos/*.jpg" \
    "$bin/lumeo-cli miniatures --width 160 --format jpg --dest out photos/*.jpg" \
    "vipsthumbnail --size 160x -o $data/out/%s.jpg photos/*.jpg" \
    "mogrify -path out -format jpg -thumbnail 160x photos/*.jpg"

echo "== the resampling alone, inside the process (24 megapixels to half size, Lanczos 3)"
"$bin/lumeo-bench-resample" big.ppm 3000x2000 lanczos3 5

echo "== Lanczos 3, 24 megapixels to half size, from an uncompressed picture"
hyperfine -w 1 -r "$runs" --prepare "rm -f out/*" \
    "$bin/lumeo-cli resize --width 3000 --height 2000 --filter lanczos3 --format tif --dest out big.ppm" \
    "vips resize big.ppm out/big.tif 0.5 --kernel lanczos3" \
    "$im big.ppm -filter Lanczos -resize 3000x2000! out/big.tif"

echo "== the same from a JPEG (lumeo-cli reduces through the DCT first, as for any half size)"
hyperfine -w 1 -r "$runs" --prepare "rm -f out/*" \
    "$bin/lumeo-cli resize --width 3000 --height 2000 --filter lanczos3 --format jpg --dest out big.jpg" \
    "vips resize big.jpg out/big.jpg 0.5 --kernel lanczos3" \
    "$im big.jpg -filter Lanczos -resize 3000x2000! out/big.jpg"
