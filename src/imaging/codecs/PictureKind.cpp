/*
 * Sorts a picture into the smallest kind a writer can store it as, and converts pictures to the
 * 1-bit and 8-bit palette layouts that writers use. pictureKind decides the kind, and toBlackWhite
 * and toPalette8 make the layout for the BlackWhite, Palette and Grey kinds.
 */
#include "PictureKind.h"

#include <cstring>

namespace imaging {
namespace {
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
} // namespace

bool isBlackWhiteTable(const QList<QRgb>& table) {
    return table.size() == 2 && ((table[0] == kBlack && table[1] == kWhite) ||
                                 (table[0] == kWhite && table[1] == kBlack));
}

PictureKind pictureKind(const QImage& image) {
    // A 1-bit picture with any other two colours is a palette picture.
    if (image.depth() == 1)
        return isBlackWhiteTable(image.colorTable()) ? PictureKind::BlackWhite
                                                     : PictureKind::Palette;
    if (image.format() == QImage::Format_Grayscale8)
        return PictureKind::Grey;
    if (image.format() == QImage::Format_Indexed8) {
        // One table entry that is not fully opaque makes the whole picture ColourAlpha, even when
        // no pixel uses that entry.
        for (const QRgb colour : image.colorTable())
            if (qAlpha(colour) != 255)
                return PictureKind::ColourAlpha;
        return PictureKind::Palette;
    }
    return image.hasAlphaChannel() ? PictureKind::ColourAlpha : PictureKind::Colour;
}

QImage toBlackWhite(const QImage& image) {
    QImage mono = image.convertToFormat(QImage::Format_Mono);
    // When the conversion has put white at index 0, the bits are flipped and the table swapped, so
    // each pixel keeps its colour while black moves to index 0.
    if (mono.color(0) != kBlack) {
        mono.invertPixels();
        mono.setColorTable({kBlack, kWhite});
    }
    return mono;
}

QImage toPalette8(const QImage& image) {
    if (image.format() == QImage::Format_Indexed8)
        return image;
    if (image.format() == QImage::Format_Grayscale8) {
        QImage indexed(image.size(), QImage::Format_Indexed8);
        QList<QRgb> ramp;
        for (int i = 0; i < 256; ++i)
            ramp.append(qRgb(i, i, i));
        indexed.setColorTable(ramp);
        // Each grey level becomes the index of the same level in the ramp, so the rows are copied
        // unchanged.
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(indexed.scanLine(y), image.constScanLine(y),
                        static_cast<std::size_t>(image.width()));
        return indexed;
    }
    return image.convertToFormat(QImage::Format_Indexed8);
}

} // namespace imaging
