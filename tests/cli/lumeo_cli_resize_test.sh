#!/usr/bin/env bash
# Runs `lumeo-cli miniatures` and `lumeo-cli resize` as a user would: the sizes written for
# each size rule, the names, JPEG sources reduced through the DCT, the usage errors.
cli=$1
source "$(dirname "$0")/checks.sh"
size() { "$cli" info "$1" | cut -f3,4 --output-delimiter=x; }

mkdir -p "$work/src" "$work/out"
# A 160 x 120 colour picture, as a portable map and as a JPEG made from it.
{
    echo "P3 160 120 255"
    for ((y = 0; y < 120; y++)); do
        row=""
        for ((x = 0; x < 160; x++)); do row+="$((x + y)) $((x * 2 % 256)) $((y * 2)) "; done
        echo "$row"
    done
} >"$work/src/photo.ppm"
"$cli" convert --format jpg --quality 90 --dest "$work/src" "$work/src/photo.ppm"

# Each size rule, as a table: arguments, then the expected size of the miniature.
while IFS='|' read -r args expected; do
    rm -f "$work/out/"*
    # shellcheck disable=SC2086
    check "miniatures $args" "$cli" miniatures $args --format png --dest "$work/out" "$work/src/photo.ppm"
    check "miniatures $args gives $expected" test "$(size "$work/out/photo.png")" = "$expected"
done <<'TABLE'
--width 40|40x30
--height 100|133x100
--width 50 --height 20|50x20
--shape 16:9|208x120
--shape 4:3|160x120
--width 41 --filter lanczos3|41x30
--width 7 --filter 6|7x5
TABLE

# JPEG sources, reduced below half and enlarged, by every filter.
for filter in 0 1 2 3 4 5 6; do
    rm -f "$work/out/"*
    check "jpeg miniature, filter $filter" "$cli" miniatures --width 30 --filter $filter --format bmp \
        --dest "$work/out" "$work/src/photo.jpg"
    check "jpeg miniature size, filter $filter" test "$(size "$work/out/photo.bmp")" = "30x22"
done
check "resize a jpeg larger" "$cli" resize --width 321 --height 100 --filter mitchell --format tga \
    --dest "$work/out" "$work/src/photo.jpg"
check "resize size" test "$(size "$work/out/photo.tga")" = "321x100"

# Names: the text before and after, the format's extension, the save options of convert.
check "prefix and suffix" "$cli" miniatures --width 16 --prefix "m_" --suffix "_s" --format jpg \
    --jpeg-ext jpeg --quality 50 --dest "$work/out" "$work/src/photo.ppm"
check "named with both texts" test -s "$work/out/m_photo_s.jpeg"

# An existing miniature is kept unless --replace; the order of messages does not depend on jobs.
before=$(cksum <"$work/out/m_photo_s.jpeg")
"$cli" miniatures --width 8 --prefix "m_" --suffix "_s" --format jpg --jpeg-ext jpeg --dest "$work/out" \
    "$work/src/photo.ppm" 2>/dev/null
check "existing miniature: exit 1" test $? -eq 1
check "existing miniature: kept" test "$before" = "$(cksum <"$work/out/m_photo_s.jpeg")"
printf 'not a picture' >"$work/src/notes.txt"
for n in 1 2; do
    rm -rf "$work/jobs" && mkdir -p "$work/jobs"
    "$cli" resize --width 9 --height 9 --format png --jobs $n --dest "$work/jobs" "$work/src/notes.txt" \
        "$work/src/photo.ppm" "$work/src/missing.ppm" "$work/src/photo.jpg" 2>"$work/err$n"
    check "failures with $n jobs: exit 1" test $? -eq 1
done
check "messages do not depend on jobs" cmp -s "$work/err1" "$work/err2"
check "two sources, one output: reported" grep -q "an earlier file" "$work/err1"

# Usage errors exit 2.
for args in "miniatures --format png --dest $work/out $work/src/photo.ppm" \
    "miniatures --shape 16:9 --width 5 --format png --dest $work/out x" \
    "miniatures --shape 2:1 --format png --dest $work/out x" \
    "miniatures --width 0 --format png --dest $work/out x" \
    "miniatures --width 10 --filter 7 --format png --dest $work/out x" \
    "miniatures --width 10 --prefix a*b --format png --dest $work/out x" \
    "miniatures --width 10 --suffix a/b --format png --dest $work/out x" \
    "resize --width 10 --format png --dest $work/out x" \
    "resize --width 10 --height 10 --shape 4:3 --format png --dest $work/out x" \
    "resize --width 10 --height 10 --prefix p --format png --dest $work/out x"; do
    # shellcheck disable=SC2086
    "$cli" $args 2>/dev/null
    check "usage error exits 2: $args" test $? -eq 2
done

finish "lumeo-cli resize and miniatures"
