/*
 * Parses the options of the resize and miniatures commands on top of the shared convert options,
 * then runs a batch that writes a resampled copy of each listed file into the destination folder.
 * In parse, a handler for the extra options fills a ResizeOptions that it captures by reference,
 * and parseConvertOptions receives that handler. run then divides the job count between files
 * handled at once and threads for each resampling. It gives runBatch one function that names each
 * output and another that writes it with imaging::writeMiniature. A usage error prints the message
 * and exits with 2.
 */
#include "ResizeCommand.h"

#include "Batch.h"
#include "ConvertOptions.h"
#include "imaging/BatchWork.h"
#include "imaging/Limits.h"
#include "imaging/Resample.h"
#include "imaging/SizeRules.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// Everything one run needs, built once by parse and read, never changed, by the batch's callbacks.
struct ResizeOptions {
    ConvertOptions convert;
    imaging::MiniatureSize size;
    imaging::ResampleFilter filter = imaging::ResampleFilter::None; // the program's default
    QString prefix;
    QString suffix;
    // Miniatures are thumbnails, made one after another as when browsing.
    std::int64_t memoryBudget = imaging::kOpenBudget;
};

// Names may not hold control characters, "*" or "?", nor a folder separator.
bool validNamePart(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() <= 31 || c == u'*' || c == u'?' || c == u'/';
    });
}

// `miniatures` decides two things: whether --shape, --prefix and --suffix are taken, and which
// size combinations are required.
std::optional<ResizeOptions> parse(const QStringList& arguments, bool miniatures, QString& error) {
    ResizeOptions r;
    const auto extra = [&](const QString& option, const QString& value, QString& why) {
        auto bad = [&] {
            why = QStringLiteral("%1: invalid value \"%2\"").arg(option, value);
            return false;
        };
        // A side must be a whole number from 1 to imaging::kMaxSide: "0", "-3" and "abc" all fail
        // with the invalid-value message.
        if (option == QLatin1String("--width") || option == QLatin1String("--height")) {
            bool ok = false;
            const int n = value.toInt(&ok);
            if (!ok || n < 1 || n > imaging::kMaxSide)
                return bad();
            (option == QLatin1String("--width") ? r.size.width : r.size.height) = n;
        } else if (option == QLatin1String("--filter")) {
            const auto filter = imaging::resampleFilterFrom(value);
            if (!filter)
                return bad();
            r.filter = *filter;
        } else if (miniatures && option == QLatin1String("--shape")) {
            if (value == QLatin1String("16:9"))
                r.size.shape = imaging::Shape::Wide16x9;
            else if (value == QLatin1String("4:3"))
                r.size.shape = imaging::Shape::Classic4x3;
            else
                return bad();
        } else if (miniatures && (option == QLatin1String("--prefix") ||
                                  option == QLatin1String("--suffix"))) {
            if (!validNamePart(value))
                return bad();
            (option == QLatin1String("--prefix") ? r.prefix : r.suffix) = value;
        } else {
            // An option this handler does not take returns false with `why` left empty, which
            // differs from bad(), where `why` holds the reason.
            return false;
        }
        return true;
    };
    auto convert = parseConvertOptions(arguments, error, extra);
    if (!convert)
        return std::nullopt;
    r.convert = std::move(*convert);
    // Miniatures always use the browsing budget; no option changes either budget.
    if (miniatures)
        r.memoryBudget = imaging::kBrowseBudget;
    // A side counts as given when it is above zero.
    const bool sized = r.size.width > 0 || r.size.height > 0;
    // Miniatures need exactly one way of sizing: a shape, or at least one side, never both.
    if (miniatures && r.size.shape && sized) {
        error = QStringLiteral("--shape goes without --width and --height");
        return std::nullopt;
    }
    if (miniatures && !r.size.shape && !sized) {
        error = QStringLiteral("--width, --height or --shape is required");
        return std::nullopt;
    }
    // Resize has no ratio to follow, so both sides are required.
    if (!miniatures && (r.size.width < 1 || r.size.height < 1)) {
        error = QStringLiteral("--width and --height are required");
        return std::nullopt;
    }
    return r;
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
        r.convert.files, files, r.convert.replace,
        [&](const QString& source) {
            // completeBaseName drops only the last extension: "photo.x.jpg" with prefix "t_",
            // suffix "_s" and extension "png" gives DEST/t_photo.x_s.png.
            return QDir(r.convert.destination)
                .filePath(r.prefix + QFileInfo(source).completeBaseName() + r.suffix +
                          QLatin1Char('.') + r.convert.extension);
        },
        [&](const QString& source, const QString& file, QString& notCarried) {
            // `notCarried` goes to writeMiniature by address, so the batch can read what it left
            // there.
            return imaging::writeMiniature(source, file, r.size, r.filter, r.convert.parameters, threads,
                                           r.memoryBudget, {}, &notCarried);
        });
}

} // namespace

int runMiniatures(const QStringList& arguments) { return run(arguments, true); }

int runResize(const QStringList& arguments) { return run(arguments, false); }
