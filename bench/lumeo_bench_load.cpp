// lumeo-bench-load FILE WIDTHxHEIGHT [TIMES]: loads a picture as the view shows it, fitted into
// the given size (JPEG through DCT scaling, then resampled to the fitted size), TIMES times in
// one process as the view does while the user browses, and prints what it got and the time of
// each load. Run by bench/run_benchmarks.sh against full decodes by other tools.
#include "imaging/ImageLoader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: lumeo-bench-load FILE WIDTHxHEIGHT [TIMES]\n");
        return 2;
    }
    const int times = argc == 4 ? std::atoi(argv[3]) : 1;
    int width = 0, height = 0;
    if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "lumeo-bench-load: bad size %s\n", argv[2]);
        return 2;
    }
    imaging::DecodeOptions options;
    options.targetSize = QSize(width, height);
    for (int i = 0; i < std::max(times, 1); ++i) {
        QElapsedTimer timer;
        timer.start();
        const imaging::LoadResult loaded = imaging::loadImage(QFile::decodeName(argv[1]), options);
        if (!loaded.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
            return 1;
        }
        const QSize fitted =
            QSize(loaded.info.width, loaded.info.height).scaled(width, height, Qt::KeepAspectRatio);
        const QImage shown =
            loaded.image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        std::printf("%dx%d decoded as %dx%d, shown as %dx%d in %.1f ms\n", loaded.info.width,
                    loaded.info.height, loaded.image.width(), loaded.image.height(), shown.width(),
                    shown.height(), static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return 0;
}
