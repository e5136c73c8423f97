# Sourced by the benchmark scripts: installs, from Debian's packages, the tools a comparison
# needs (they are needed here only, never by the program or its tests).
installe_outils() {
    local manquants=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
    done
    [ ${#manquants[@]} -eq 0 ] && return 0
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Please install as root: ${manquants[*]}" >&2; exit 1; }
        sudo=sudo
    fi
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${manquants[@]}"
}

# Builds the given targets in the optimised build (configured on first use) and sets `bin` to
# its program folder; JOBS sets the parallel jobs (2 by default).
construit_release() {
    [ -f build/release/build.ninja ] || cmake --preset release >/dev/null
    cmake --build --preset release -j"${JOBS:-2}" --target "$@"
    bin=$PWD/build/release/bin
}
