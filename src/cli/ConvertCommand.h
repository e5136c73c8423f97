#pragma once

#include <QStringList>

// `lumeo-cli convert ...`: writes each FILE as DEST/<name without extension>.<extension> in the
// chosen format with the given save parameters. Exit 0 when all were written, 1 when some
// failed (one line on stderr each), 2 for a usage error.
int runConvert(const QStringList& arguments);
