#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and the tests need and is missing.
# Fast when everything is there: it only asks dpkg.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev
    libjpeg62-turbo-dev libpng-dev libtiff-dev libgif-dev
    qt6-svg-dev libwmf-dev libemf2svg-dev
    # Metadata (EXIF, IPTC, XMP, ICC) carried from a source picture into what is saved.
    libexiv2-dev zlib1g-dev
    # The adjustments' frequency filters; scanners through SANE (its `test` back end serves
    # the tests).
    libfftw3-dev libsane-dev
    # Video capture from a camera; Qt's GStreamer back end reads the camera through v4l2src
    # (plugins-good) and converts its frames with videoconvert (plugins-base).
    qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    clang libclang-rt-14-dev
    libgtest-dev libgmock-dev
    fonts-dejavu-core
    # libwmf draws a metafile's text with these fonts; its package only recommends them.
    fonts-urw-base35
    imagemagick
    xvfb xauth
    # The desktop entry and the AppStream file are checked as the desktop reads them.
    desktop-file-utils appstream
    time
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
    sudo=sudo
fi
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
