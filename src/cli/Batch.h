#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The loop shared by the commands that write one picture per file (convert, resize,
// miniatures): `work(source, target)` runs for each file on `jobs` threads and returns what
// failed, or nothing; failures are printed one line each on stderr, in the order of the list
// whatever the number of jobs. Two sources that would write the same output: the first in the
// list wins and the later ones fail. Returns the exit status: 0 when all were written, else 1.
int runBatch(const QStringList& files, int jobs,
             const std::function<QString(const QString& source)>& outputPath,
             const std::function<QString(const QString& source, const QString& target)>& work);

// What to report when `target` exists and may not be replaced; nothing otherwise.
QString refuseExisting(bool replace, const QString& source, const QString& target);
