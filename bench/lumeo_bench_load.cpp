// lumeo-bench-load FILE WIDTHxHEIGHT: loads a picture as the view shows it, fitted into the
// given size (JPEG through DCT scaling, then resampled to the fitted size), and prints what it
// got. Run by bench/run_benchmarks.sh against a full decode by other tools.
#include "imaging/ImageLoader.h"

#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lumeo-bench-load FILE WIDTHxHEIGHT\n");
        return 2;
    }
    int width = 0, height = 0;
    if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "lumeo-bench-load: bad size %s\n", argv[2]);
        return 2;
    }
    imaging::DecodeOptions options;
    options.targetSize = QSize(width, height);
    const imaging::LoadResult loaded = imaging::loadImage(QFile::decodeName(argv[1]), options);
    if (!loaded.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
        return 1;
    }
    const QSize fitted = QSize(loaded.info.width, loaded.info.height).scaled(width, height, Qt::KeepAspectRatio);
    const QImage shown = loaded.image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::printf("%dx%d decoded as %dx%d, shown as %dx%d\n", loaded.info.width, loaded.info.height,
                loaded.image.width(), loaded.image.height(), shown.width(), shown.height());
    return 0;
}
