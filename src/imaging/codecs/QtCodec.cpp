/*
 * Reads and writes pictures through Qt's own image plugins. Decoding wraps the caller's bytes in a
 * read-only buffer, checks the declared size against the engine's limits, then reads in one call;
 * encoding hands the picture to Qt's writer and returns its error text, or an empty text on
 * success.
 */
#include "QtCodec.h"

#include "../Limits.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <mutex>

namespace imaging {

Decoded decodeWithQt(QByteArrayView data, const char* format, const DecodeOptions& options) {
    // Qt refuses pictures above its own allocation limit (256 MiB by default); ours applies.
    static std::once_flag limitSet;
    std::call_once(limitSet, [] {
        // Qt's limit is in MiB and applies to the whole process, so it is set once: kMaxPixels at
        // 4 bytes a pixel. sizeRefusal then decides, not Qt.
        QImageReader::setAllocationLimit(static_cast<int>(kMaxPixels * 4 / (1024 * 1024)));
    });
    // fromRawData does not copy; `data` must outlive `reader`, which it does within this call.
    QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Keeps the picture's stored orientation; no rotation from metadata.
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return Decoded::failure(
            QStringLiteral("not a %1 picture").arg(QString::fromLatin1(format).toUpper()));
    // The picture's layout when the reader tells it, else the largest Qt gives these formats.
    const QSize declared = reader.size();
    const QImage::Format layout = reader.imageFormat() != QImage::Format_Invalid
                                      ? reader.imageFormat()
                                      : QImage::Format_ARGB32;
    // With no declared size the check is skipped and only Qt's allocation limit guards the read.
    if (declared.isValid())
        if (auto refused = sizeRefusal(declared.width(), declared.height(), layout, options))
            return *refused;
    // Qt gives no progress while reading, so only 0 and 100 are reported; refusing at 0 cancels
    // before any pixel is decoded.
    if (options.progress && !options.progress(0))
        return Decoded::cancel();
    QImage image;
    if (!reader.read(&image))
        return Decoded::failure(reader.errorString());
    if (options.progress)
        options.progress(100);
    return {image, {}, false};
}

QString encodeWithQt(const QImage& image, const char* format, QIODevice& out) {
    QImageWriter writer(&out, format);
    if (!writer.write(image))
        return writer.errorString();
    return {};
}

} // namespace imaging
