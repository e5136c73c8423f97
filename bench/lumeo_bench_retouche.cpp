// lumeo-bench-retouche FILE [RUNS]: loads a picture once, then runs each adjustment and effect
// of the processor's dialog on it RUNS times (default 3), and prints the fastest and median
// times of each. Run by bench/run_retouche_bench.sh beside the command-line tools.
#include "imaging/BumpMap.h"
#include "imaging/ColourAdjust.h"
#include "imaging/Convolution.h"
#include "imaging/Distort.h"
#include "imaging/Equalize.h"
#include "imaging/FrequencyFilter.h"
#include "imaging/ImageLoader.h"
#include "imaging/Morphology.h"
#include "imaging/Rotate.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

// Loads FILE once and reuses that one decoded picture for every operation, so decoding stays out
// of each timing; exits 2 on bad usage and 1 on a failed load or on any null result.
int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: lumeo-bench-retouche FILE [RUNS]\n");
        return 2;
    }
    // A zero, negative or non-numeric RUNS (atoi gives 0) becomes 1, so each times vector has at
    // least one entry and front() and the median index stay valid.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const imaging::LoadResult loaded = imaging::loadImage(QFile::decodeName(argv[1]));
    if (!loaded.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
        return 1;
    }
    // The lambdas below capture this reference; loaded lives until main returns, so every
    // operation reads the same pixels.
    const QImage& image = loaded.image;
    // Each entry pairs a printed label with a call that returns a new QImage, so the loop below
    // times all operations the same way.
    const struct {
        const char* name;
        std::function<QImage()> run;
    } operations[] = {
        {"brightness and contrast", [&] { return imaging::brightnessContrast(image, 20, 10); }},
        {"RGB", [&] { return imaging::adjustRgb(image, 10, -5, 0); }},
        {"HSV", [&] { return imaging::adjustHsv(image, 10, 20, 10); }},
        {"HSL", [&] { return imaging::adjustHsl(image, 10, 20, 10); }},
        {"equalisation", [&] { return imaging::equalize(image); }},
        {"FFT low pass", [&] { return imaging::frequencyFilter(image, 0, 30); }},
        {"user filter 3x3",
         [&] {
             return imaging::convolve3x3(image, {0, -1, 0, -1, 5, -1, 0, -1, 0}, 1, 0);
         }},
        {"bump map", [&] { return imaging::bumpMap(image, 135, 45, 50); }},
        {"lens", [&] { return imaging::lens(image, 80, 2.0); }},
        {"wave", [&] { return imaging::wave(image, 5, 40, 0); }},
        {"erosion, radius 1",
         [&] { return imaging::morphology(image, imaging::Morphology::Erode, 1); }},
        {"rotation 30 degrees", [&] { return imaging::rotateImage(image, 30); }},
    };
    using Clock = std::chrono::steady_clock;
    std::printf("%dx%d picture, %d runs each\n", image.width(), image.height(), runs);
    int failures = 0;
    for (const auto& op : operations) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            // Only op.run() falls between the two clock reads; the null check is outside the
            // timing.
            const auto t = Clock::now();
            const QImage result = op.run();
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
            // A null result still gets its time recorded and printed, but any one of them turns
            // the exit status to 1.
            failures += result.isNull() ? 1 : 0;
        }
        std::sort(times.begin(), times.end());
        // After sorting, index size/2 is the median for an odd count and the upper middle for an
        // even one: with 4 runs it is the third fastest.
        std::printf("%-24s fastest %6.0f ms, median %6.0f ms\n", op.name, times.front(),
                    times[times.size() / 2]);
    }
    return failures == 0 ? 0 : 1;
}
