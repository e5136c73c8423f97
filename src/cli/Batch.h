#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The loop shared by the commands that write one picture per file (convert, resize,
// miniatures): the converter's and the miniature generator's own batch run, on `jobs`
// threads. `work(source, file)` writes the picture made from `source` to `file` (a hidden name
// beside the output, renamed to it once complete) and returns what failed, or nothing.
// Failures are printed one line each on stderr, in the order of the list whatever the number
// of jobs, and the other files go on. An existing output is kept and reported unless
// `replace`; two sources that would write the same output: the first in the list wins and the
// later ones fail. `work` sets its last argument when the output went without the source's
// metadata: that is a warning on stderr after the run, in list order, not a failure. Returns
// the exit status: 0 when all were written, else 1.
int runBatch(const QStringList& files, int jobs, bool replace,
             const std::function<QString(const QString& source)>& outputPath,
             const std::function<QString(const QString& source, const QString& file, QString& notCarried)>& work);
