// lumeo-bench-resample FILE WIDTHxHEIGHT FILTER [RUNS [THREADS]]: loads a picture once, then
// resamples it RUNS times (default 5) with the filter of that index or name, and prints the
// load time and the fastest and median resampling times. Run by bench/run_resample_bench.sh
// beside the command-line tools, to tell the resampling apart from decoding and encoding.
#include "imaging/ImageLoader.h"
#include "imaging/Resample.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: lumeo-bench-resample FILE WIDTHxHEIGHT FILTER [RUNS [THREADS]]\n");
        return 2;
    }
    int width = 0, height = 0;
    if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "lumeo-bench-resample: bad size %s\n", argv[2]);
        return 2;
    }
    const auto filter = imaging::resampleFilterFrom(QString::fromLocal8Bit(argv[3]));
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 5;
    imaging::ResampleOptions options;
    options.threads = argc > 5 ? std::atoi(argv[5]) : 0;
    if (!filter) {
        std::fprintf(stderr, "lumeo-bench-resample: unknown filter %s\n", argv[3]);
        return 2;
    }
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    const auto start = Clock::now();
    const imaging::LoadResult loaded = imaging::loadImage(QFile::decodeName(argv[1]));
    const double loadMs = ms(Clock::now() - start);
    if (!loaded.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
        return 1;
    }
    std::vector<double> times;
    QImage result;
    for (int i = 0; i < runs; ++i) {
        const auto t = Clock::now();
        result = imaging::resample(loaded.image, QSize(width, height), *filter, options);
        times.push_back(ms(Clock::now() - t));
    }
    std::sort(times.begin(), times.end());
    std::printf("%dx%d to %dx%d with %s: load %.0f ms, resample fastest %.0f ms, median %.0f ms\n",
                loaded.image.width(), loaded.image.height(), result.width(), result.height(),
                qPrintable(imaging::resampleFilterName(*filter)), loadMs, times.front(),
                times[times.size() / 2]);
    return result.isNull() ? 1 : 0;
}
