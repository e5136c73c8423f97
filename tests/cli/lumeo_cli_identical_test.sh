#!/usr/bin/env bash
# Runs `lumeo-cli identical` as the benchmark does: byte copies listed, in a subfolder only with
# --recursive; a changed byte, a longer file or another extension not; exit codes.
cli=$1
source "$(dirname "$0")/checks.sh"

mkdir -p "$work/src" "$work/tree/sub" "$work/tree/.hidden"
printf 'P3 3 2 255\n255 0 0 0 255 0 0 0 255\n0 0 0 255 255 255 255 255 0\n' >"$work/src/a.ppm"
"$cli" convert --format jpg --dest "$work/tree" "$work/src/a.ppm" >/dev/null
ref="$work/tree/a.jpg"
cp "$ref" "$work/tree/b.jpg"
cp "$ref" "$work/tree/sub/c.jpg"
cp "$ref" "$work/tree/.hidden/d.jpg"
cp "$ref" "$work/tree/copy.png"
cp "$ref" "$work/tree/e.jpg" && printf '\x01' | dd of="$work/tree/e.jpg" bs=1 seek=20 conv=notrunc status=none
cp "$ref" "$work/tree/f.jpg" && printf 'x' >>"$work/tree/f.jpg"

out=$("$cli" identical "$ref" "$work/tree")
check "identical: exit 0" test $? -eq 0
check "identical: the copy of the folder" test "$out" = "$work/tree/b.jpg"
out=$("$cli" identical "$ref" "$work/tree/" --recursive)
check "identical --recursive: the subfolder too" test "$out" = "$work/tree/b.jpg
$work/tree/sub/c.jpg"
"$cli" identical "$work/tree/absent.jpg" "$work/tree" 2>/dev/null
check "a missing reference: exit 1" test $? -eq 1
"$cli" identical "$ref" 2>/dev/null
check "a missing folder argument: exit 2" test $? -eq 2
finish "lumeo-cli identical"
