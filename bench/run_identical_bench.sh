#!/usr/bin/env bash
# The identical-picture search of one reference in a tree of 2,000 pictures, against `jdupes -r`
# on the same tree, the tool a user would pick to find copies. The tree holds 20 folders of
# 100 JPEGs (half of them one level down), made from 40 photographs with a few bytes of their
# own after the picture's end, so that each file is its own; one file in ten of each folder is a
# copy of a file of the folder before, as in a collection copied about; five copies of the
# reference and five near-copies (one byte changed, same size) are spread over it. Also shows
# what starting lumeo-cli alone costs (`--help`), which every command pays, and the search alone
# inside a process whose libraries are loaded, as the search window runs it in the program
# (lumeo-bench-identical). Installs the tools (needed here only), builds the optimised lumeo-cli
# (LUMEO_CLI=path uses that one instead) and the benchmark, and makes the tree under
# build/bench-data/identical.
# Usage: bench/run_identical_bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}

scripts/deps.sh
. bench/outils.sh
installe_outils imagemagick hyperfine jdupes

construit_release lumeo-cli lumeo-bench-identical
cli=${LUMEO_CLI:-$bin/lumeo-cli}
inprocess=$bin/lumeo-bench-identical

data=$PWD/build/bench-data/identical
if [ ! -f "$data/fait" ]; then
    echo "making 2,000 pictures (once)"
    rm -rf "$data" && mkdir -p "$data/modeles" "$data/arbre"
    for m in $(seq -w 1 40); do
        convert -seed "$m" -size 640x480 plasma:fractal -quality 85 "$data/modeles/m$m.jpg"
    done
    n=0
    for d in $(seq -w 1 20); do
        dossier="$data/arbre/d$d"
        [ $((10#$d % 2)) -eq 0 ] && dossier="$data/arbre/d$((10#$d - 1))/sous$d"
        mkdir -p "$dossier"
        for f in $(seq -w 1 100); do
            n=$((n + 1))
            m=$(printf '%02d' $((n % 40 + 1)))
            if [ "$d" != 01 ] && [ "${f: -1}" = 5 ]; then
                cp "$precedent/p$f.jpg" "$dossier/p$f.jpg"
            else
                { cat "$data/modeles/m$m.jpg"; head -c $((n % 97 * 13 + 1)) /dev/urandom; } >"$dossier/p$f.jpg"
            fi
        done
        precedent=$dossier
    done
    ref="$data/arbre/d01/p001.jpg"
    taille=$(stat -c %s "$ref")
    for i in 1 2 3 4 5; do
        cp "$ref" "$data/arbre/d$(printf '%02d' $((i * 4 - 1)))/copie$i.jpg"
        cp "$ref" "$data/arbre/d$(printf '%02d' $((i * 4 - 3)))/presque$i.jpg"
        printf '\x55' | dd of="$data/arbre/d$(printf '%02d' $((i * 4 - 3)))/presque$i.jpg" \
            bs=1 seek=$((taille - 2 * i)) conv=notrunc status=none
    done
    # 10 files were added: take 10 away so that the tree holds 2,000.
    rm -f "$data"/arbre/d19/p09[1-9].jpg "$data"/arbre/d19/p100.jpg
    touch "$data/fait"
fi
cd "$data"
echo "files: $(find arbre -type f | wc -l)"
echo "copies found by lumeo-cli:"
"$cli" identical arbre/d01/p001.jpg arbre --recursive
hyperfine -N -w 2 -r "$runs" \
    "$cli identical arbre/d01/p001.jpg arbre --recursive" \
    "jdupes -r -q arbre" \
    "$cli --help"
echo "the search inside the running program:"
"$inprocess" arbre/d01/p001.jpg arbre "$((runs * 3))" | tail -1
