#!/usr/bin/env bash
# Runs lumeo-cli as a user would: info and convert, exit codes, messages, order of the output
# whatever the number of jobs. Pictures are made by the tool itself from small portable maps.
cli=$1
source "$(dirname "$0")/checks.sh"

mkdir -p "$work/src" "$work/out" "$work/out1" "$work/out2"
printf 'P3 3 2 255\n255 0 0 0 255 0 0 0 255\n0 0 0 255 255 255 255 255 0\n' >"$work/src/colour.ppm"
printf 'P1 4 2\n0 1 0 1\n1 0 1 0\n' >"$work/src/bw.pbm"
printf 'not a picture' >"$work/src/notes.txt"

# convert: every format, its extension, and what info says of the result.
check "convert to png" "$cli" convert --format png --png-level 9 --dest "$work/out" "$work/src/colour.ppm"
check "convert to jpeg with its extension" "$cli" convert --format jpg --jpeg-ext jpeg --quality 90 \
    --progressive --dest "$work/out" "$work/src/colour.ppm"
check "convert to tiff ccitt" "$cli" convert --format tif --tiff ccitt --tiff-ext tiff --dest "$work/out" "$work/src/bw.pbm"
for format in bmp pcx tga; do
    check "convert to $format" "$cli" convert --format $format --pcx-rle --dest "$work/out" "$work/src/colour.ppm"
done
info=$("$cli" info "$work/out/colour.png" "$work/out/colour.jpeg" "$work/out/bw.tiff" "$work/out/colour.bmp" \
    "$work/out/colour.pcx" "$work/out/colour.tga")
check "info exit code when all are known" test $? -eq 0
expected="$work/out/colour.png	PNG	3	2	8	3
$work/out/colour.jpeg	JPEG	3	2	8	3
$work/out/bw.tiff	TIFF	4	2	1	1
$work/out/colour.bmp	BMP	3	2	8	3
$work/out/colour.pcx	PCX	3	2	8	3
$work/out/colour.tga	TGA	3	2	8	3"
check "info lines" test "$info" = "$expected"

# info: an unknown file is listed and makes the exit code 1.
line=$("$cli" info "$work/src/notes.txt")
check "info of an unknown file exits 1" test $? -eq 1
check "info of an unknown file" test "$line" = "$work/src/notes.txt	unknown	0	0	0	0"

# An existing output is kept and reported unless --replace.
before=$(cksum <"$work/out/colour.png")
"$cli" convert --format png --dest "$work/out" "$work/src/colour.ppm" 2>"$work/err"
check "existing output: exit 1" test $? -eq 1
check "existing output: kept" test "$before" = "$(cksum <"$work/out/colour.png")"
check "existing output: reported" grep -q "colour.png" "$work/err"
check "--replace overwrites" "$cli" convert --format png --png-level 0 --replace --dest "$work/out" "$work/src/colour.ppm"

# Failures: one line each on stderr naming the file, the others written; order independent of jobs.
for n in 1 2; do
    "$cli" convert --format tga --jobs $n --dest "$work/out$n" "$work/src/notes.txt" "$work/src/colour.ppm" \
        "$work/src/missing.ppm" "$work/src/bw.pbm" 2>"$work/err$n"
    check "some failed with $n jobs: exit 1" test $? -eq 1
    check "two failures reported with $n jobs" test "$(wc -l <"$work/err$n")" -eq 2
done
check "messages do not depend on jobs" cmp -s "$work/err1" "$work/err2"
check "first message names the first failed file" grep -q "notes.txt" <(head -1 "$work/err1")
check "the good files were written" test -s "$work/out1/colour.tga" -a -s "$work/out2/bw.tga"

# Small files that declare huge pictures are refused with a clear error before anything large is
# allocated: the peak memory of the whole run stays under 256 MB, for convert (opening a picture)
# and for miniatures (browsing).
crashers="$(dirname "$0")/../data/crashers"
for file in gif_screen_16384.gif jpeg_progressive_16384.jpg; do
    for command in "convert --format png" "miniatures --width 100 --format png"; do
        rm -rf "$work/huge" && mkdir -p "$work/huge"
        # shellcheck disable=SC2086
        /usr/bin/time -v -o "$work/time" "$cli" $command --dest "$work/huge" "$crashers/$file" 2>"$work/err"
        check "$command $file: exit 1" test $? -eq 1
        check "$command $file: refused, saying why" grep -qE "more than the [0-9]+ MB allowed|too short" "$work/err"
        check "$command $file: nothing written" test -z "$(ls "$work/huge")"
        peak=$(awk '/Maximum resident set size/ {print $NF}' "$work/time")
        check "$command $file: at most 256 MB (peak ${peak:-unknown} kB)" test "${peak:-999999999}" -le 262144
    done
done

# Usage errors exit 2.
for args in "convert --dest $work/out $work/src/colour.ppm" "convert --format gif --dest $work/out x" \
    "convert --format png --dest $work/nowhere x" "convert --format png --dest $work/out" \
    "convert --format png --quality 101 --dest $work/out x" "convert --format png --bogus --dest $work/out x" \
    "frobnicate"; do
    # shellcheck disable=SC2086
    "$cli" $args 2>/dev/null
    check "usage error exits 2: $args" test $? -eq 2
done

finish "lumeo-cli"
