#pragma once

#include <QIODevice>
#include <QString>

namespace imaging {

// A TIFF file that starts with a metadata prefix (a first directory of metadata tags whose
// offsets count from the file's start) and continues with the picture and its directory, as
// libtiff appends them, has two directories. This makes one of them: a first directory holding
// every tag of both (the picture's where both hold one), written at the end, in tag order, the
// only one the file names. The two old directories stay behind, unused. Returns an empty
// text, or what failed.
QString joinFirstDirectories(QIODevice& file);

} // namespace imaging
