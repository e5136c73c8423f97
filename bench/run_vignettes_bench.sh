#!/usr/bin/env bash
# The visual search's thumbnail view of a folder of 20,000 photographs (3000 x 2000 JPEGs):
# the time from the command to its first screen of thumbnails, with an empty freedesktop
# cache (cold) and with the cache it filled (warm), the longest hold of the window's thread
# and the peak memory. Beside it, the tools a user would pick to make the same first screen
# (35 thumbnails of 128 pixels, the 7 x 5 cells of a 1000 x 700 view) on both cores:
# gdk-pixbuf-thumbnailer, the desktop's own thumbnailer, and ImageMagick's mogrify with its
# reduced JPEG read.   Usage: bench/run_vignettes_bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}

scripts/deps.sh
. bench/outils.sh
installe_outils imagemagick hyperfine libgdk-pixbuf2.0-bin

construit_release lumeo-bench-vignettes

data=$PWD/build/bench-data/vignettes
if [ ! -f "$data/fait" ]; then
    echo "making 20,000 photographs (once: ten pictures, each linked 2,000 times)"
    rm -rf "$data"
    mkdir -p "$data/modeles" "$data/photos"
    for m in 0 1 2 3 4 5 6 7 8 9; do
        convert -seed "$m" -size 750x500 plasma:fractal -resize 3000x2000 \
            -attenuate 0.3 +noise Gaussian -quality 90 "$data/modeles/m$m.jpg"
    done
    for i in $(seq -w 1 20000); do
        ln "$data/modeles/m$((10#$i % 10)).jpg" "$data/photos/p$i.jpg"
    done
    touch "$data/fait"
fi
photos=$data/photos
export QT_QPA_PLATFORM=offscreen
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT

for run in $(seq 1 "$runs"); do
    rm -rf "$cache/thumbnails"
    echo "cold cache: $(XDG_CACHE_HOME=$cache "$bin/lumeo-bench-vignettes" "$photos")"
    echo "warm cache: $(XDG_CACHE_HOME=$cache "$bin/lumeo-bench-vignettes" "$photos")"
done

# The first screen's files, made by the other tools into a scratch folder.
premiers=$(mktemp -d)
sortie=$(mktemp -d)
trap 'rm -rf "$cache" "$premiers" "$sortie"' EXIT
# sed reads the whole listing: with head, ls would die of a broken pipe and stop the script.
ls "$photos" | sed -n 1,35p | while read -r f; do ln -s "$photos/$f" "$premiers/$f"; done
hyperfine -w 1 -r "$runs" \
    "ls $premiers | xargs -P2 -I{} gdk-pixbuf-thumbnailer -s 128 $premiers/{} $sortie/{}.png" \
    "ls $premiers | xargs -P2 -n21 sh -c 'cd $premiers && mogrify -path $sortie -define jpeg:size=256x256 -thumbnail 128x128 -format png \"\$@\"' _"
