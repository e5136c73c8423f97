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

# A run in which an output would replace a later source before it is read is refused before
# anything is written, even with --replace.
mkdir -p "$work/later"
cp "$work/src/colour.ppm" "$work/later/a.ppm"
"$cli" convert --format jpg --dest "$work/later" "$work/src/bw.pbm" && mv "$work/later/bw.jpg" "$work/later/a.jpg"
before=$(cksum <"$work/later/a.jpg")
"$cli" convert --format jpg --replace --dest "$work/later" "$work/later/a.ppm" "$work/later/a.jpg" 2>"$work/err"
check "later source: exit 1" test $? -eq 1
check "later source: kept" test "$before" = "$(cksum <"$work/later/a.jpg")"
check "later source: named" grep -q "later/a.jpg" "$work/err"
check "later source: nothing written" test "$(ls -A "$work/later" | sort | tr '\n' ' ')" = "a.jpg a.ppm "

# --replace keeps a replaced output's permissions.
chmod 0444 "$work/out/colour.png"
check "--replace over a read-only output" "$cli" convert --format png --replace --dest "$work/out" "$work/src/colour.ppm"
check "the replaced output stays read-only" test "$(stat -c %a "$work/out/colour.png")" = 444
chmod 0644 "$work/out/colour.png"

# An output that never took its name (a folder has it) is a failure, told once: no warning about
# metadata for a picture that was not written. The source's EXIF block is cut, which alone gives
# that warning.
mkdir -p "$work/meta/out/cut.png"
{ printf '\xff\xd8\xff\xe1\x00\x10Exif\x00\x00MM\x00\x2a\x00\x00\x00\x08'; tail -c +3 "$work/later/a.jpg"; } >"$work/meta/cut.jpg"
"$cli" convert --format png --dest "$work/meta" "$work/meta/cut.jpg" 2>"$work/err"
check "cut EXIF: written" test -s "$work/meta/cut.png"
check "cut EXIF: warned" grep -q "without its metadata" "$work/err"
"$cli" convert --format png --dest "$work/meta/out" "$work/meta/cut.jpg" 2>"$work/err"
check "output is a folder: exit 1" test $? -eq 1
check "output is a folder: one line" test "$(wc -l <"$work/err")" -eq 1
check "output is a folder: no metadata warning" test "$(grep -c "without its metadata" "$work/err")" -eq 0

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

# Names are bytes: a Latin-1 name (an old archive's) opens its own file, never the file whose name
# is the same with U+FFFD, and a Latin-1 destination folder is a folder.
latin="$work/latin/caf"$'\xe9'".ppm"
mkdir -p "$work/latin" "$work/latin-out" "$work/d"$'\xe9'"st"
cp "$work/src/colour.ppm" "$latin"
cp "$work/src/bw.pbm" "$work/latin/caf"$'\xef\xbf\xbd'".ppm"
line=$("$cli" info "$latin")
check "info of a Latin-1 name reads its own file" test "$line" = "$latin	PNM	3	2	8	3"
check "convert of a Latin-1 name" "$cli" convert --format png --dest "$work/latin-out" "$latin"
check "the Latin-1 file was converted" test "$("$cli" info "$work/latin-out/"* | cut -f2-)" = "PNG	3	2	8	3"
"$cli" convert --format png --dest "$work/d"$'\xe9'"st" "$work/src/colour.ppm" 2>"$work/err"
check "a Latin-1 destination is a folder" test $? -ne 2

# A FIFO is no picture: info and convert return at once with an error instead of waiting for a
# writer (timeout only ends the run should they wait).
mkfifo "$work/src/fifo.jpg"
timeout 20 "$cli" info "$work/src/fifo.jpg" >"$work/out.txt"
check "info of a FIFO: exit 1" test $? -eq 1
check "info of a FIFO: unknown" grep -q "unknown" "$work/out.txt"
timeout 20 "$cli" convert --format png --dest "$work/out" "$work/src/fifo.jpg" 2>"$work/err"
check "convert of a FIFO: exit 1" test $? -eq 1
check "convert of a FIFO: says why" grep -q "not a regular file" "$work/err"

# A batch never passes about 1 GB (1,126,400 kB with the program itself), whatever its pictures:
# a picture stored sideways is turned as it is decoded, never held twice, and jobs that run
# together share one budget. The pictures are flat JPEGs of about 1 MB written byte by byte:
# with Huffman tables that give the only two symbols used (a DC difference of 0, the end of a
# block) the one-bit code 0, each 16 x 16 MCU of 4:2:0 colour takes 12 bits, all zero.
flat_jpeg() { # file, width, height, EXIF orientation (1: no EXIF block)
    local width=$2 height=$3 orientation=$4
    bytes() { for b; do printf '%b' "\\0$(printf %03o "$b")"; done; }
    {
        printf '\xff\xd8'
        if [ "$orientation" -ne 1 ]; then
            printf '\xff\xe1\x00\x22Exif\x00\x00MM\x00\x2a\x00\x00\x00\x08\x00\x01\x01\x12\x00\x03\x00\x00\x00\x01\x00'
            bytes "$orientation" 0 0 0 0 0 0
        fi
        printf '\xff\xdb\x00\x43\x00'
        head -c 64 /dev/zero | tr '\0' '\1'
        printf '\xff\xc0\x00\x11\x08'
        bytes $((height >> 8)) $((height & 255)) $((width >> 8)) $((width & 255)) 3 1 0x22 0 2 0x11 0 3 0x11 0
        printf '\xff\xc4\x00\x26\x00\x01'
        head -c 15 /dev/zero
        printf '\x00\x10\x01'
        head -c 15 /dev/zero
        printf '\x00\xff\xda\x00\x0c\x03\x01\x00\x02\x00\x03\x00\x00\x3f\x00'
        head -c $((((width + 15) / 16) * ((height + 15) / 16) * 12 / 8 + 1)) /dev/zero
        printf '\xff\xd9'
    } >"$1"
}
mkdir -p "$work/big"
flat_jpeg "$work/big/turned.jpg" 13800 13800 6
flat_jpeg "$work/big/straight.jpg" 13800 13800 1
flat_jpeg "$work/big/a.jpg" 10000 10000 1
flat_jpeg "$work/big/b.jpg" 10000 10000 1
check "flat JPEG as its header says" test "$("$cli" info "$work/big/turned.jpg" | cut -f2-)" = "JPEG	13800	13800	8	3"
# The peak is that of the binary under test. AddressSanitizer's shadow (an eighth of the memory
# touched) and runtime come on top of what a release build takes (measured for the turned
# picture: 749 MiB released, 859 MiB sanitized), so the bound holds for both builds. The last
# run would take 1.4 GiB if its two pictures were decoded at once.
for run in "turned.jpg" "a.jpg b.jpg" "turned.jpg straight.jpg"; do
    read -ra names <<<"$run"
    rm -rf "$work/bigout" && mkdir -p "$work/bigout"
    /usr/bin/time -v -o "$work/time" "$cli" convert --format jpg --jobs 2 --dest "$work/bigout" "${names[@]/#/$work/big/}"
    check "big $run: exit 0" test $? -eq 0
    check "big $run: all written" test "$(find "$work/bigout" -type f | wc -l)" -eq ${#names[@]}
    peak=$(awk '/Maximum resident set size/ {print $NF}' "$work/time")
    check "big $run: at most 1.1 GB (peak ${peak:-unknown} kB)" test "${peak:-999999999}" -le 1126400
done

finish "lumeo-cli"
