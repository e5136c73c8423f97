/*
 * Parses the convert arguments and stops with status 2 before touching any file on a usage error;
 * otherwise it hands the files to the shared batch loop, which converts each one with
 * imaging::convertFile.
 */
#include "ConvertCommand.h"

#include "Batch.h"
#include "ConvertOptions.h"
#include "imaging/BatchWork.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

int runConvert(const QStringList& arguments) {
    QString usageError;
    const auto options = parseConvertOptions(arguments, usageError);
    if (!options) {
        std::fprintf(stderr, "lumeo-cli convert: %s\n", qPrintable(usageError));
        return 2;
    }
    const ConvertOptions& o = *options;
    return runBatch(
        o.files, o.jobs, o.replace,
        [&](const QString& source) {
            // completeBaseName drops only the last suffix, so photo.old.png with extension jpg
            // becomes DEST/photo.old.jpg.
            return QDir(o.destination)
                .filePath(QFileInfo(source).completeBaseName() + QLatin1Char('.') + o.extension);
        },
        [&](const QString& source, const QString& file, QString& notCarried) {
            return imaging::convertFile(source, file, o.parameters, {}, &notCarried);
        });
}
