// lumeo-cli: the picture engine of Lumeo on the command line, for scripts and benchmarks.
#include "ConvertCommand.h"
#include "InfoCommand.h"

#include <QFile>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  lumeo-cli info FILE...\n"
    "      one line per file, tab-separated: path, type, width, height, bits per sample,\n"
    "      samples per pixel (headers only); exit 0 when every file was recognised, else 1\n"
    "  lumeo-cli convert --format jpg|bmp|pcx|png|tif|tga --dest DIR [--quality N]\n"
    "      [--progressive] [--grey] [--plain-jpeg] [--jpeg-ext jpg|jpeg] [--pcx-rle]\n"
    "      [--png-interlace] [--png-level N] [--tiff none|ccitt|packbits] [--tiff-ext tif|tiff]\n"
    "      [--replace] [--jobs N] FILE...\n"
    "      writes DIR/<name without its extension>.<format extension>; exit 0 when all were\n"
    "      written, 1 when some failed, 2 for a usage error\n";

} // namespace

int main(int argc, char* argv[]) {
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], "info") == 0)
        return runInfo(argc - 2, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "convert") == 0) {
        QStringList arguments;
        for (int i = 2; i < argc; ++i)
            arguments.append(QFile::decodeName(argv[i]));
        return runConvert(arguments);
    }
    std::fputs(kUsage, stderr);
    return 2;
}
