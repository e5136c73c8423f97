#!/usr/bin/env bash
# The program's file copy side by side with `cp`, in one run: the 60 photographs of 6 megapixels
# that bench/run_resample_bench.sh makes, then one file of 1 GiB, each copied into an empty
# folder by lumeo-bench-copie (the copy the program does, into an unnamed file named as the
# target once whole) and by `cp --preserve=timestamps`. A third line, cp followed by `sync -d`
# of the copies, shows what a flush costs: the program flushes a copy only when it replaces a
# file or when a move deletes its source next, never for a new copy. Also prints the peak
# memory of one run of each. Installs hyperfine (needed here only), builds the optimised helper, makes its data under
# build/bench-data (the photographs shared with the resampling benchmark, the large file under
# build/bench-data/copy), and times each comparison with hyperfine.
# Usage: bench/run_copy_bench.sh [RUNS]      (JOBS=n sets the build's parallel jobs, default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}

scripts/deps.sh
. bench/outils.sh
installe_outils imagemagick hyperfine time

construit_release lumeo-bench-copie
im=/usr/bin/convert

# The photographs of bench/run_resample_bench.sh, made by the same commands when missing:
# six 6-megapixel plasma fractals, ten copies of each.
resample=$PWD/build/bench-data/resample
mkdir -p "$resample/photos"
if [ "$(find "$resample/photos" -name 'photo*.jpg' | wc -l)" -ne 60 ]; then
    echo "making the test photographs (once)"
    for i in 1 2 3 4 5 6; do
        $im -seed $((20 + i)) -size 3000x2000 plasma:fractal -blur 0x0.8 -quality 90 "$resample/p$i.jpg"
        for c in 0 1 2 3 4 5 6 7 8 9; do cp "$resample/p$i.jpg" "$resample/photos/photo$i$c.jpg"; done
    done
fi

# One large file of random bytes: no file system can shorten its copy by compressing it.
data=$PWD/build/bench-data/copy
mkdir -p "$data"
if [ "$(stat -c %s "$data/big.bin" 2>/dev/null || echo 0)" -ne $((1 << 30)) ]; then
    echo "making the 1 GiB file (once)"
    head -c 1G /dev/urandom >"$data/big.bin.tmp"
    mv "$data/big.bin.tmp" "$data/big.bin"
fi
cd "$data"
ln -sfn "$resample/photos" photos
# Each run starts in an empty folder with nothing left to write back from the previous one.
prepare="rm -rf out && mkdir out && sync"

echo "== 60 photographs of 6 megapixels ($(du -shL photos | cut -f1)) into an empty folder"
hyperfine -w 1 -r "$runs" --prepare "$prepare" --export-json photos.json \
    "$bin/lumeo-bench-copie out photos/*.jpg" \
    "cp --preserve=timestamps photos/*.jpg out/" \
    "cp --preserve=timestamps photos/*.jpg out/ && sync -d out/*"

echo "== one file of 1 GiB into an empty folder"
hyperfine -w 1 -r "$runs" --prepare "$prepare" --export-json big.json \
    "$bin/lumeo-bench-copie out big.bin" \
    "cp --preserve=timestamps big.bin out/" \
    "cp --preserve=timestamps big.bin out/ && sync -d out/big.bin"

# Peak memory, one run of each: the commands themselves, without a shell around them.
peak() {
    local label=$1
    shift
    rm -rf out && mkdir out
    /usr/bin/time -v "$@" 2>&1 >/dev/null |
        sed -n "s/.*Maximum resident set size (kbytes): \(.*\)/  \1 KiB  $label/p"
}
echo "== peak resident memory"
peak "lumeo-bench-copie, 60 photographs" "$bin/lumeo-bench-copie" out photos/*.jpg
peak "cp, 60 photographs" cp --preserve=timestamps photos/*.jpg out/
peak "lumeo-bench-copie, 1 GiB" "$bin/lumeo-bench-copie" out big.bin
peak "cp, 1 GiB" cp --preserve=timestamps big.bin out/
rm -rf out
