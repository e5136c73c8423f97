/*
 * Turns the convert command line into ConvertOptions in one pass. Flags set save parameters,
 * options with a value are checked against fixed lists or ranges, and anything unknown goes to the
 * caller's extra handler. The required fields and the destination folder are checked only after
 * every argument is read. Any failure returns nothing, with the message in error.
 */
#include "ConvertOptions.h"

#include "core/shell/NomsOctets.h"

#include <QDir>

#include <thread>

#include <sys/stat.h>

namespace {

// Accepts only a whole decimal within [low, high], both ends included: with 0..100, "100" gives
// 100, while "101", "" or "7.5" give nothing.
std::optional<int> number(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ConvertOptions> parseConvertOptions(const QStringList& arguments, QString& error,
                                                  const ExtraOption& extra) {
    ConvertOptions o;
    // One job per hardware thread by default; hardware_concurrency may answer 0, hence the floor
    // of 1.
    o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    QString jpegExtension = QStringLiteral("jpg");
    QString tiffExtension = QStringLiteral("tif");
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Anything not starting with "--" is a file, and after a bare "--" so is everything, even
        // names that start with "--".
        if (optionsEnded || !a.startsWith(QLatin1String("--"))) {
            o.files.append(a);
            continue;
        }
        // Consumes the next argument as this option's value by advancing i, so the loop skips it;
        // at the end of the list it sets the error instead.
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("%1 needs a value").arg(a);
                return std::nullopt;
            }
            return arguments[++i];
        };
        auto bad = [&](const QString& v) {
            error = QStringLiteral("%1: invalid value \"%2\"").arg(a, v);
            return std::nullopt;
        };
        if (a == QLatin1String("--")) {
            optionsEnded = true;
        } else if (a == QLatin1String("--progressive")) {
            o.parameters.jpegProgressive = true;
        } else if (a == QLatin1String("--grey")) {
            o.parameters.jpegGrey = true;
        } else if (a == QLatin1String("--plain-jpeg")) {
            o.parameters.jpegPlain = true;
        } else if (a == QLatin1String("--pcx-rle")) {
            o.parameters.pcxRle = true;
        } else if (a == QLatin1String("--png-interlace")) {
            o.parameters.pngInterlace = true;
        } else if (a == QLatin1String("--replace")) {
            o.replace = true;
        } else {
            // Every option not matched as a flag above takes a value, unknown ones included, so an
            // unknown flag swallows the argument after it before extra sees the pair.
            const auto v = value();
            if (!v)
                return std::nullopt;
            if (a == QLatin1String("--format")) {
                static const QStringList formats = {"jpg", "bmp", "pcx", "png", "tif", "tga"};
                if (!formats.contains(*v))
                    return bad(*v);
                o.format = *v;
            } else if (a == QLatin1String("--dest")) {
                o.destination = *v;
            } else if (a == QLatin1String("--quality")) {
                const auto n = number(*v, 0, 100);
                if (!n)
                    return bad(*v);
                o.parameters.jpegQuality = *n;
            } else if (a == QLatin1String("--png-level")) {
                const auto n = number(*v, 0, 9);
                if (!n)
                    return bad(*v);
                o.parameters.pngLevel = *n;
            } else if (a == QLatin1String("--jobs")) {
                const auto n = number(*v, 1, 256);
                if (!n)
                    return bad(*v);
                o.jobs = *n;
            } else if (a == QLatin1String("--jpeg-ext")) {
                if (*v != QLatin1String("jpg") && *v != QLatin1String("jpeg"))
                    return bad(*v);
                jpegExtension = *v;
            } else if (a == QLatin1String("--tiff-ext")) {
                if (*v != QLatin1String("tif") && *v != QLatin1String("tiff"))
                    return bad(*v);
                tiffExtension = *v;
            } else if (a == QLatin1String("--tiff")) {
                if (*v != QLatin1String("none") && *v != QLatin1String("ccitt") &&
                    *v != QLatin1String("packbits"))
                    return bad(*v);
                o.parameters.tiffCompression = imaging::SaveParameters::tiffCompressionFromText(*v);
            } else if (!extra || !extra(a, *v, error)) {
                if (error.isEmpty())
                    error = QStringLiteral("unknown option %1").arg(a);
                return std::nullopt;
            }
        }
    }
    if (o.format.isEmpty()) {
        error = QStringLiteral("--format is required");
        return std::nullopt;
    }
    if (o.destination.isEmpty()) {
        error = QStringLiteral("--dest is required");
        return std::nullopt;
    }
    struct stat dossier {};
    // The stat call works on the name's own bytes, so a destination whose name is not valid text
    // still resolves; a missing path and a path that is not a folder give the same error.
    if (::stat(octetsDuNom(o.destination).constData(), &dossier) != 0 || !S_ISDIR(dossier.st_mode)) {
        error = QStringLiteral("%1 is not a folder").arg(o.destination);
        return std::nullopt;
    }
    if (o.files.isEmpty()) {
        error = QStringLiteral("no file to convert");
        return std::nullopt;
    }
    // The extension follows the format except for jpg and tif, where the spelling options choose
    // it: --format tif --tiff-ext tiff writes .tiff, and the spelling options are ignored for
    // other formats.
    o.extension = o.format == QLatin1String("jpg")   ? jpegExtension
                  : o.format == QLatin1String("tif") ? tiffExtension
                                                     : o.format;
    return o;
}
