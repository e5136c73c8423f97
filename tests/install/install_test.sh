#!/usr/bin/env bash
# Installs the build into a staging folder as a package would (DESTDIR), then checks what a
# desktop finds there: every file in its place, the desktop entry and the AppStream file valid
# as the desktop's own tools read them, the program started from elsewhere finding its language
# files, and the thumbnailer writing what the thumbnail standard asks.
build=$1
source "$(dirname "$0")/../cli/checks.sh"

stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr/local >"$work/install.log" 2>&1
check "install runs" test $? -eq 0
root="$stage/usr/local"
for file in bin/lumeo bin/lumeo-cli share/lumeo/français.lng share/lumeo/english.lng \
    share/lumeo/aide/1.html share/lumeo/lumeo.svg share/icons/hicolor/scalable/apps/lumeo.svg \
    share/applications/lumeo.desktop share/thumbnailers/lumeo.thumbnailer \
    share/metainfo/fr.sorelle.lumeo.metainfo.xml share/man/man1/lumeo-cli.1; do
    check "installed: $file" test -s "$root/$file"
done
for size in 16 22 24 32 48 64 128 256; do
    png="$root/share/icons/hicolor/${size}x${size}/apps/lumeo.png"
    check "icon at $size pixels" test "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x${size}"
done
check "desktop entry valid" desktop-file-validate "$root/share/applications/lumeo.desktop"
check "desktop entry opens a file" grep -qx 'Exec=lumeo %f' "$root/share/applications/lumeo.desktop"
check "desktop entry names every type read" grep -q 'image/x-tga;.*image/emf;' "$root/share/applications/lumeo.desktop"
appstreamcli validate --no-net "$root/share/metainfo/fr.sorelle.lumeo.metainfo.xml" >"$work/appstream" 2>&1
check "AppStream file valid" test $? -eq 0
check "AppStream file: nothing to report" test "$(grep -c '^[EWI]:' "$work/appstream")" -eq 0
check "manual page readable" man --warnings -l "$root/share/man/man1/lumeo-cli.1" >/dev/null

# The installed program, started from another folder with a home of its own, finds its language
# files in share/lumeo and writes its lists into the user's folder.
home="$work/home"
mkdir -p "$home"
(cd / && HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    QT_QPA_PLATFORM=offscreen "$root/bin/lumeo" --self-test) >"$work/self-test" 2>&1
check "installed program starts from elsewhere" test $? -eq 0
check "installed program writes nothing into share" test -z "$(find "$root/share/lumeo" -newer "$work/install.log" -type f)"

# The thumbnailer: a PNG within the size, with the standard's keys.
printf 'P3 4 2 255\n255 0 0 0 255 0 0 0 255 9 9 9\n0 0 0 255 255 255 255 255 0 1 2 3\n' >"$work/photo d'été.ppm"
picture="$work/photo d'été.ppm"
check "thumbnail written" "$root/bin/lumeo-cli" thumbnail -s 2 "$picture" "$work/thumb.png"
check "thumbnail within its size" test "$(identify -format '%wx%h' "$work/thumb.png")" = "2x1"
# The URI as the thumbnail standard writes it, named as the desktop's file manager (GLib)
# names it: the path's bytes, percent-encoded but for letters, digits and / . _ ~ - ! $ & ' ( )
# * + , : = @.
percent() {
    local LC_ALL=C text=$1 out="" c i
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        case $c in
        [A-Za-z0-9/._~\!\$\&\'\(\)\*+,:=@-]) out+=$c ;;
        *) out+=$(printf '%%%02X' "'$c") ;;
        esac
    done
    printf '%s' "$out"
}
uri="file://$(percent "$picture")"
check "thumbnail names its file" test "$(identify -format '%[Thumb::URI]' "$work/thumb.png")" = "$uri"
check "thumbnail carries the file's date" \
    test "$(identify -format '%[Thumb::MTime]' "$work/thumb.png")" = "$(stat -c %Y "$picture")"
"$root/bin/lumeo-cli" thumbnail -s 128 "$work/absent.jpg" "$work/none.png" 2>/dev/null
check "thumbnail of a missing file fails" test $? -eq 1
check "no thumbnail for a missing file" test ! -e "$work/none.png"

finish "install"
