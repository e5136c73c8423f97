// lumeo-cli: the picture engine of Lumeo on the command line, for scripts and benchmarks.
#include "ConvertCommand.h"
#include "IdenticalCommand.h"
#include "InfoCommand.h"
#include "ResizeCommand.h"
#include "ThumbnailCommand.h"

#include "core/shell/NomsOctets.h"
#include "imaging/Formats.h"
#include "imaging/HeaderReader.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <optional>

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
    "      written, 1 when some failed, 2 for a usage error\n"
    "  lumeo-cli thumbnail -s SIZE INPUT OUTPUT\n"
    "      the desktop's thumbnailer: a PNG of INPUT within SIZE x SIZE, upright, with the\n"
    "      freedesktop Thumb:: keys\n"
    "  lumeo-cli identical REFERENCE FOLDER [--recursive]\n"
    "      the files of FOLDER with REFERENCE's extension that hold exactly its bytes, one path\n"
    "      a line; exit 0 after a search, 1 when REFERENCE or FOLDER cannot be read\n";

bool listsMetafile(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        const imaging::FileType type = imaging::readFileInfo(argument).type;
        if (type == imaging::FileType::Wmf || type == imaging::FileType::Emf ||
            imaging::typeForReading(argument) == imaging::FileType::Wmf ||
            imaging::typeForReading(argument) == imaging::FileType::Emf)
            return true;
    }
    return false;
}

// Qt's own notices (a missing runtime folder...) are not the user's concern here; what fails
// is reported by the commands themselves.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], "info") == 0)
        return runInfo(argc - 2, argv + 2);
    using Command = int (*)(const QStringList&);
    Command command = nullptr;
    if (argc >= 2 && std::strcmp(argv[1], "convert") == 0)
        command = runConvert;
    else if (argc >= 2 && std::strcmp(argv[1], "resize") == 0)
        command = runResize;
    else if (argc >= 2 && std::strcmp(argv[1], "miniatures") == 0)
        command = runMiniatures;
    else if (argc >= 2 && std::strcmp(argv[1], "thumbnail") == 0)
        command = runThumbnail;
    else if (argc >= 2 && std::strcmp(argv[1], "identical") == 0)
        command = runIdentical;
    if (command) {
        // Each argument keeps its bytes: a name that is not valid UTF-8 opens the very file.
        QStringList arguments;
        for (int i = 2; i < argc; ++i)
            arguments.append(nomDepuisOctets(argv[i]));
        // Metafiles are drawn with Qt's fonts, which need a QGuiApplication. It shows no
        // window, so it runs on the offscreen platform, and only when a metafile is listed.
        std::optional<QGuiApplication> application;
        if (listsMetafile(arguments)) {
            qInstallMessageHandler(quietQtMessages);
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            static int guiArgc = 1;
            application.emplace(guiArgc, argv);
        }
        return command(arguments);
    }
    std::fputs(kUsage, stderr);
    return 2;
}
