#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test through CTest on Qt's offscreen platform. Then, where clang's libFuzzer is
# installed, builds the fuzz targets in their own folder and runs each for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=${LUMEO_TEST_BUILD:-build/asan}
[ -f "$build/build.ninja" ] || cmake --preset asan -B "$build" >/dev/null
cmake --build "$build" -j2
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j2 "$@"

# A few seconds of fuzzing per hand-written decoder, from its corpus. New inputs that libFuzzer
# finds go to a scratch folder, never into the repository; a crash fails the run.
fuzz_build=${LUMEO_FUZZ_BUILD:-build/fuzz}
fuzz_seconds=${LUMEO_FUZZ_SECONDS:-5}
if command -v clang++ >/dev/null && [ "$fuzz_seconds" -gt 0 ] &&
    ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    [ -f "$fuzz_build/build.ninja" ] || cmake --preset fuzz -B "$fuzz_build" >/dev/null
    cmake --build "$fuzz_build" -j2 --target fuzz_libelles fuzz_pcx fuzz_tga fuzz_pnm fuzz_bmp fuzz_ico fuzz_gif fuzz_tiff fuzz_header \
        fuzz_metadata fuzz_gif_lzw fuzz_wmf
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    for target in libelles pcx tga pnm bmp ico gif tiff header metadata gif_lzw wmf; do
        mkdir -p "$scratch/$target"
        echo "fuzzing $target for ${fuzz_seconds}s"
        "$fuzz_build/bin/fuzz_$target" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 \
            -artifact_prefix="$scratch/" -print_final_stats=0 \
            "$scratch/$target" "fuzz/corpus/$target" 2>"$scratch/$target.log" || {
            tail -40 "$scratch/$target.log" >&2
            echo "fuzz_$target found a failing input (kept in $scratch)" >&2
            trap - EXIT
            exit 1
        }
    done
    echo "fuzzing: no failure"
fi
