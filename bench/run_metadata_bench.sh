#!/usr/bin/env bash
# What carrying a camera's metadata costs a conversion, side by side with ImageMagick and vips,
# which also keep it: the 60 photographs of bench/run_resample_bench.sh, once as they are (no
# metadata) and once as a camera leaves them (EXIF with date, camera, exposure and GPS, an
# embedded thumbnail, XMP and an ICC profile, put in by the exiv2 tool), each converted to JPEG
# at quality 75 by lumeo-cli and by mogrify, and to TIFF PackBits by lumeo-cli and by one
# `vips copy` per file. Installs the tools (needed here only), builds the optimised program,
# makes its data under build/bench-data/metadata, times each with hyperfine, then checks that
# every output kept the camera's date taken and its profile, and that libtiff reads every TIFF
# as one whole page.
# Usage: bench/run_metadata_bench.sh [RUNS]      (JOBS=n sets the build's parallel jobs, default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}

scripts/deps.sh
. bench/outils.sh
installe_outils imagemagick hyperfine exiv2 icc-profiles-free libvips-tools libtiff-tools

construit_release lumeo-cli
im=/usr/bin/convert

data=$PWD/build/bench-data/metadata
mkdir -p "$data/plain" "$data/camera" "$data/out"
if [ "$(find "$data/camera" -name '*.jpg' | wc -l)" -ne 60 ]; then
    echo "making the test photographs (once)"
    profile=$(find /usr/share/color/icc -name 'sRGB*.icc' | head -1)
    for i in 1 2 3 4 5 6; do
        $im -seed $((20 + i)) -size 3000x2000 plasma:fractal -blur 0x0.8 -quality 90 "$data/p$i.jpg"
        for c in 0 1 2 3 4 5 6 7 8 9; do
            cp "$data/p$i.jpg" "$data/plain/photo$i$c.jpg"
            cp "$data/p$i.jpg" "$data/camera/photo$i$c.jpg"
        done
    done
    for f in "$data"/camera/*.jpg; do
        base=${f%.jpg}
        $im "$f" -thumbnail 160x120 -quality 80 "$base-thumb.jpg"
        cp "$profile" "$base.icc"
        exiv2 -M"set Exif.Image.Make Lumeo" -M"set Exif.Image.Model Bench Camera" \
            -M"set Exif.Photo.DateTimeOriginal 2024:06:01 10:20:30" \
            -M"set Exif.Photo.ExposureTime 1/250" -M"set Exif.Photo.FNumber 28/10" \
            -M"set Exif.Photo.PixelXDimension 3000" -M"set Exif.Photo.PixelYDimension 2000" \
            -M"set Exif.GPSInfo.GPSLatitudeRef N" -M"set Exif.GPSInfo.GPSLatitude 48/1 51/1 24/1" \
            -M"set Xmp.dc.title Plage" "$f"
        exiv2 -it "$f"
        exiv2 -iC "$f"
        rm -f "$base-thumb.jpg" "$base.icc"
    done
fi
cd "$data"

echo "== 60 photographs of 6 megapixels to JPEG, quality 75"
hyperfine -w 1 -r "$runs" --prepare "rm -f out/*" \
    "$bin/lumeo-cli convert --format jpg --quality 75 --dest out plain/*.jpg" \
    "$bin/lumeo-cli convert --format jpg --quality 75 --dest out camera/*.jpg" \
    "mogrify -path out -format jpg -quality 75 plain/*.jpg" \
    "mogrify -path out -format jpg -quality 75 camera/*.jpg"

echo "== 60 photographs of 6 megapixels to TIFF PackBits, against one vips copy per file"
hyperfine -w 1 -r "$runs" --prepare "rm -f out/*" \
    "$bin/lumeo-cli convert --format tif --tiff packbits --dest out plain/*.jpg" \
    "for f in plain/*.jpg; do vips copy \$f out/\$(basename \$f .jpg).tif[compression=packbits]; done" \
    "$bin/lumeo-cli convert --format tif --tiff packbits --dest out camera/*.jpg" \
    "for f in camera/*.jpg; do vips copy \$f out/\$(basename \$f .jpg).tif[compression=packbits]; done"

echo "== what the outputs of the camera's photographs kept"
rm -f out/*
"$bin/lumeo-cli" convert --format jpg --quality 75 --dest out camera/*.jpg
"$bin/lumeo-cli" convert --format tif --tiff packbits --dest out camera/*.jpg
kept=0 pages=0
for f in out/*.jpg out/*.tif; do
    if exiv2 -g Exif.Photo.DateTimeOriginal -Pv "$f" 2>/dev/null | grep -q "2024:06:01 10:20:30" &&
        [ "$(exiv2 -pC "$f" 2>/dev/null | wc -c)" -gt 0 ]; then
        kept=$((kept + 1))
    fi
done
for f in out/*.tif; do
    report=$(tiffinfo "$f" 2>&1)
    if [ "$(grep -c '^=== TIFF directory' <<<"$report")" -eq 1 ] && ! grep -qiE 'error|missing' <<<"$report"; then
        pages=$((pages + 1))
    fi
done
echo "$kept of $(ls out/*.jpg out/*.tif | wc -l) outputs kept the date taken and the ICC profile"
echo "$pages of $(ls out/*.tif | wc -l) TIFF outputs are one whole page that libtiff reads without an error"
