#pragma once

#include "imaging/ImageInfo.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace pictures {

// What a file that a test wrote byte by byte must read as.
struct ReadsAs {
    QImage picture;                 // the engine decodes exactly these pixels
    imaging::FileType type;         // what the header reader calls it, at the picture's size
    std::optional<bool> alpha = {}; // whether the decoded picture keeps an alpha channel
    std::optional<int> magick =
        {}; // ImageMagick reads it too, this many levels a channel apart at most
};

// Writes `bytes` as a file named `name` in a folder of its own and checks it against
// `expected` (Google Test failures).
void expectFileReadsAs(const QString& name, const QByteArray& bytes, const ReadsAs& expected);

} // namespace pictures
