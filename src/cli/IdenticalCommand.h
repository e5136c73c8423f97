#pragma once

#include <QStringList>

// `lumeo-cli identical REFERENCE FOLDER [--recursive]`: the program's identical-picture search,
// printing each confirmed copy of REFERENCE found in FOLDER (and its subfolders with
// --recursive) as FOLDER/relative path, one a line. Exit 0 after a search, 1 when the
// reference or the folder cannot be read, 2 for a usage error.
int runIdentical(const QStringList& arguments);
