#include "Batch.h"

#include "OrderedParallel.h"

#include <QFileInfo>
#include <QSet>

#include <cstdio>

int runBatch(const QStringList& files, int jobs,
             const std::function<QString(const QString& source)>& outputPath,
             const std::function<QString(const QString& source, const QString& target)>& work) {
    QStringList targets;
    QSet<QString> seen;
    for (const QString& file : files) {
        const QString target = outputPath(file);
        targets.append(seen.contains(target) ? QString() : target);
        seen.insert(target);
    }
    int failures = 0;
    runInOrder<QString>(
        static_cast<int>(files.size()), jobs,
        [&](int i) {
            const QString& target = targets[i];
            if (target.isEmpty())
                return QStringLiteral("%1: an earlier file of the list is written to %2")
                    .arg(files[i], outputPath(files[i]));
            return work(files[i], target);
        },
        [&](int, const QString& error) {
            if (error.isEmpty())
                return;
            ++failures;
            std::fprintf(stderr, "%s\n", qPrintable(error));
        });
    return failures == 0 ? 0 : 1;
}

QString refuseExisting(bool replace, const QString& source, const QString& target) {
    if (!replace && QFileInfo::exists(target))
        return QStringLiteral("%1: %2 already exists and is kept (--replace overwrites it)")
            .arg(source, target);
    return {};
}
