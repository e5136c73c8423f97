#include "ResizeCommand.h"

#include "Batch.h"
#include "ConvertOptions.h"
#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"
#include "imaging/Limits.h"
#include "imaging/Resample.h"
#include "imaging/SizeRules.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

struct ResizeOptions {
    ConvertOptions convert;
    int width = -1; // -1: follows the other side
    int height = -1;
    std::optional<imaging::Shape> shape;
    imaging::ResampleFilter filter = imaging::ResampleFilter::None; // the program's default
    QString prefix;
    QString suffix;
    // Miniatures are thumbnails, made one after another as when browsing.
    std::int64_t memoryBudget = imaging::kOpenBudget;

    // The size a picture of `picture` pixels is resampled to.
    QSize targetFor(QSize picture) const {
        return shape ? imaging::shapeSize(picture, *shape)
                     : imaging::followRatio(picture, width, height);
    }
};

// Names may not hold control characters, "*" or "?", nor a folder separator.
bool validNamePart(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() <= 31 || c == u'*' || c == u'?' || c == u'/';
    });
}

std::optional<ResizeOptions> parse(const QStringList& arguments, bool miniatures, QString& error) {
    ResizeOptions r;
    const auto extra = [&](const QString& option, const QString& value, QString& why) {
        auto bad = [&] {
            why = QStringLiteral("%1: invalid value \"%2\"").arg(option, value);
            return false;
        };
        if (option == QLatin1String("--width") || option == QLatin1String("--height")) {
            bool ok = false;
            const int n = value.toInt(&ok);
            if (!ok || n < 1 || n > imaging::kMaxSide)
                return bad();
            (option == QLatin1String("--width") ? r.width : r.height) = n;
        } else if (option == QLatin1String("--filter")) {
            const auto filter = imaging::resampleFilterFrom(value);
            if (!filter)
                return bad();
            r.filter = *filter;
        } else if (miniatures && option == QLatin1String("--shape")) {
            if (value == QLatin1String("16:9"))
                r.shape = imaging::Shape::Wide16x9;
            else if (value == QLatin1String("4:3"))
                r.shape = imaging::Shape::Classic4x3;
            else
                return bad();
        } else if (miniatures && (option == QLatin1String("--prefix") ||
                                  option == QLatin1String("--suffix"))) {
            if (!validNamePart(value))
                return bad();
            (option == QLatin1String("--prefix") ? r.prefix : r.suffix) = value;
        } else {
            return false;
        }
        return true;
    };
    auto convert = parseConvertOptions(arguments, error, extra);
    if (!convert)
        return std::nullopt;
    r.convert = std::move(*convert);
    if (miniatures)
        r.memoryBudget = imaging::kBrowseBudget;
    const bool sized = r.width > 0 || r.height > 0;
    if (miniatures && r.shape && sized) {
        error = QStringLiteral("--shape goes without --width and --height");
        return std::nullopt;
    }
    if (miniatures && !r.shape && !sized) {
        error = QStringLiteral("--width, --height or --shape is required");
        return std::nullopt;
    }
    if (!miniatures && (r.width < 1 || r.height < 1)) {
        error = QStringLiteral("--width and --height are required");
        return std::nullopt;
    }
    return r;
}

// Loads `source` and resamples it to the size the options give it. JPEG is decoded at a
// reduced DCT scale when the target is at most half the picture on both sides; the scale
// still covers the target on both sides, so the filter only ever reduces.
QString resizeOne(const ResizeOptions& r, const QString& source, const QString& target,
                  int threads) {
    if (QString refused = refuseExisting(r.convert.replace, source, target); !refused.isEmpty())
        return refused;
    const imaging::ImageInfo header = imaging::readFileInfo(source);
    imaging::DecodeOptions decode;
    decode.memoryBudget = r.memoryBudget;
    if (header.type == imaging::FileType::Jpeg && header.width > 0 && header.height > 0) {
        const QSize picture(header.width, header.height);
        const QSize wanted = r.targetFor(picture);
        if (wanted.isValid() && 2 * qint64{wanted.width()} <= picture.width() &&
            2 * qint64{wanted.height()} <= picture.height())
            decode.targetSize = picture.scaled(wanted, Qt::KeepAspectRatioByExpanding);
    }
    const imaging::LoadResult loaded = imaging::loadImage(source, decode);
    if (!loaded.ok())
        return loaded.error;
    // The sides follow the file's own size, not that of a reduced decode.
    const QSize picture = loaded.info.width > 0 && loaded.info.height > 0
                              ? QSize(loaded.info.width, loaded.info.height)
                              : loaded.image.size();
    const QSize size = r.targetFor(picture);
    if (!imaging::sizeAllowed(size.width(), size.height()))
        return QStringLiteral("%1: the size %2 x %3 is beyond the limits")
            .arg(source)
            .arg(size.width())
            .arg(size.height());
    imaging::ResampleOptions options;
    options.threads = threads;
    const QImage resampled = imaging::resample(loaded.image, size, r.filter, options);
    if (resampled.isNull())
        return QStringLiteral("%1: not enough memory to resample to %2 x %3")
            .arg(source)
            .arg(size.width())
            .arg(size.height());
    return writeFor(source, target, resampled, r.convert.parameters);
}

int run(const QStringList& arguments, bool miniatures) {
    QString usageError;
    const auto options = parse(arguments, miniatures, usageError);
    if (!options) {
        std::fprintf(stderr, "lumeo-cli %s: %s\n", miniatures ? "miniatures" : "resize",
                     qPrintable(usageError));
        return 2;
    }
    const ResizeOptions& r = *options;
    // The jobs go to files first; what is left over goes to each resampling.
    const int files = std::min(r.convert.jobs, static_cast<int>(r.convert.files.size()));
    const int threads = std::max(1, r.convert.jobs / std::max(files, 1));
    return runBatch(
        r.convert.files, files,
        [&](const QString& source) {
            return QDir(r.convert.destination)
                .filePath(r.prefix + QFileInfo(source).completeBaseName() + r.suffix +
                          QLatin1Char('.') + r.convert.extension);
        },
        [&](const QString& source, const QString& target) {
            return resizeOne(r, source, target, threads);
        });
}

} // namespace

int runMiniatures(const QStringList& arguments) { return run(arguments, true); }

int runResize(const QStringList& arguments) { return run(arguments, false); }
