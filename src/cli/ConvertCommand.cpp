#include "ConvertCommand.h"

#include "ConvertOptions.h"
#include "OrderedParallel.h"
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cstdio>

namespace {

QString outputPath(const ConvertOptions& o, const QString& source) {
    return QDir(o.destination).filePath(QFileInfo(source).completeBaseName() + QLatin1Char('.') +
                                        o.extension);
}

// Converts one file; returns what failed, or nothing.
QString convertOne(const ConvertOptions& o, const QString& source, const QString& target) {
    if (!o.replace && QFileInfo::exists(target))
        return QStringLiteral("%1: %2 already exists and is kept (--replace overwrites it)")
            .arg(source, target);
    const imaging::LoadResult loaded = imaging::loadImage(source);
    if (!loaded.ok())
        return loaded.error;
    // Parameters are reset, then applied, before every write.
    imaging::SaveParameters parameters;
    parameters.reset();
    parameters = o.parameters;
    const QString error = imaging::writeImage(target, loaded.image, parameters);
    return error.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(source, error);
}

} // namespace

int runConvert(const QStringList& arguments) {
    QString usageError;
    const auto options = parseConvertOptions(arguments, usageError);
    if (!options) {
        std::fprintf(stderr, "lumeo-cli convert: %s\n", qPrintable(usageError));
        return 2;
    }
    const ConvertOptions& o = *options;
    // Two sources with the same name would write the same output: the first in the list wins,
    // whatever the number of jobs.
    QStringList targets;
    QSet<QString> seen;
    for (const QString& file : o.files) {
        const QString target = outputPath(o, file);
        targets.append(seen.contains(target) ? QString() : target);
        seen.insert(target);
    }
    int failures = 0;
    runInOrder<QString>(
        static_cast<int>(o.files.size()), o.jobs,
        [&](int i) {
            const QString& target = targets[i];
            if (target.isEmpty())
                return QStringLiteral("%1: an earlier file of the list is written to %2")
                    .arg(o.files[i], outputPath(o, o.files[i]));
            return convertOne(o, o.files[i], target);
        },
        [&](int, const QString& error) {
            if (error.isEmpty())
                return;
            ++failures;
            std::fprintf(stderr, "%s\n", qPrintable(error));
        });
    return failures == 0 ? 0 : 1;
}
