/*
 * Reads and writes ZSoft PCX pictures. decodePcx checks the header with PcxHeader::parse and
 * refuses oversized or truncated data before it allocates anything. It then expands the run-length
 * or raw data into one buffer that holds every plane's line for each row, and toImage builds a
 * 1-bit, 32-bit or 8-bit palette picture from that buffer. encodePcx picks a layout from
 * pictureKind and writes the header, then the lines plane by plane, then the 256-colour table for
 * 8-bit palette files.
 */
#include "PcxCodec.h"

#include "../Limits.h"
#include "PcxHeader.h"
#include "PictureKind.h"

#include <QList>

#include <cstring>
#include <vector>

namespace imaging {
namespace {

constexpr int kPaletteMarker = 0x0C;
// The marker byte plus 256 RGB triples, which sit at the very end of an 8-bit file.
constexpr qsizetype kVgaPaletteSize = 1 + 256 * 3;

// Expands the run-length stream into `out` (exactly out.size() bytes). Runs may cross line
// ends, as some writers let them. Returns false when the data ends first.
bool expandRle(const std::uint8_t* in, std::size_t inSize, std::vector<std::uint8_t>& out,
               ProgressSteps& progress, bool& cancelled) {
    std::size_t i = 0;
    std::size_t o = 0;
    const std::size_t total = out.size();
    // Progress is reported every 65536 output bytes. A cancel from the progress callback stops the
    // expansion.
    std::size_t nextReport = 0;
    while (o < total) {
        if (o >= nextReport) {
            if (!progress.report(static_cast<std::int64_t>(o), static_cast<std::int64_t>(total))) {
                cancelled = true;
                return false;
            }
            nextReport = o + 65536;
        }
        if (i >= inSize)
            return false;
        std::uint8_t byte = in[i++];
        std::size_t count = 1;
        // A byte with both top bits set is a count, held in its low 6 bits (0 to 63), for the byte
        // after it. Any other byte stands for itself once. A count of 0 uses up two bytes and
        // writes nothing.
        if ((byte & 0xC0) == 0xC0) {
            count = byte & 0x3F;
            if (i >= inSize)
                return false;
            byte = in[i++];
        }
        // A run that goes past the last line is cut at the buffer's end instead of failing.
        count = std::min(count, total - o);
        std::memset(out.data() + o, byte, count);
        o += count;
    }
    return true;
}

QList<QRgb> vgaPalette(QByteArrayView data) {
    QList<QRgb> table;
    // Skips the marker byte, so the table is the last 768 bytes. This is only called after
    // hasVgaPalette has checked that the file holds the header and the whole table.
    const auto* p = reinterpret_cast<const std::uint8_t*>(data.data()) + data.size() -
                    kVgaPaletteSize + 1;
    for (int i = 0; i < 256; ++i)
        table.append(qRgb(p[3 * i], p[3 * i + 1], p[3 * i + 2]));
    return table;
}

bool hasVgaPalette(QByteArrayView data) {
    return data.size() >= PcxHeader::kSize + kVgaPaletteSize &&
           static_cast<std::uint8_t>(data[data.size() - kVgaPaletteSize]) == kPaletteMarker;
}

// The layout of the decoded picture: black and white, 32-bit colour, or 8-bit palette.
QImage::Format formatOf(const PcxHeader& h) {
    if (h.bitsPerPixel == 1 && h.planes == 1)
        return QImage::Format_Mono;
    if (h.bitsPerPixel == 8 && h.planes >= 3)
        return h.planes == 4 ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    return QImage::Format_Indexed8;
}

// The picture, or a null one when its memory could not be had.
QImage toImage(const PcxHeader& h, const std::vector<std::uint8_t>& lines, QByteArrayView data) {
    // Each row holds every plane's line back to back, bytesPerLine bytes each, so plane p of row y
    // starts at y * stride + p * bytesPerLine.
    const std::size_t stride = static_cast<std::size_t>(h.bytesPerLine) * h.planes;
    QImage image(h.width, h.height, formatOf(h));
    if (image.isNull())
        return image;
    if (image.format() == QImage::Format_Mono) {
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        // Copies only the bytes the width needs and leaves out each line's padding: a width of 10
        // needs 2 bytes of a 4-byte line.
        const std::size_t bytes = std::min<std::size_t>(h.bytesPerLine, (h.width + 7) / 8);
        for (int y = 0; y < h.height; ++y)
            std::memcpy(image.scanLine(y), lines.data() + y * stride, bytes);
        return image;
    }
    if (image.format() != QImage::Format_Indexed8) {
        const bool alpha = h.planes == 4;
        for (int y = 0; y < h.height; ++y) {
            const std::uint8_t* row = lines.data() + y * stride;
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < h.width; ++x) {
                const int a = alpha ? row[3 * h.bytesPerLine + x] : 255;
                out[x] = qRgba(row[x], row[h.bytesPerLine + x], row[2 * h.bytesPerLine + x], a);
            }
        }
        return image;
    }
    // Palette pictures: 8 bits, packed 2 or 4 bits, or 1 bit in 2 to 4 planes.
    const int indexBits = h.bitsPerPixel * h.planes;
    QList<QRgb> table;
    if (indexBits == 8) {
        if (hasVgaPalette(data)) {
            table = vgaPalette(data);
        } else {
            for (int i = 0; i < 256; ++i)
                table.append(qRgb(i, i, i));
        }
    } else {
        // There are at most 4 index bits here, so at most the header's 16 entries are used; 1 bit
        // in 3 planes takes the first 8.
        table = QList<QRgb>(h.egaPalette.begin(), h.egaPalette.begin() + (1 << indexBits));
    }
    image.setColorTable(table);
    for (int y = 0; y < h.height; ++y) {
        const std::uint8_t* row = lines.data() + y * stride;
        std::uint8_t* out = image.scanLine(y);
        for (int x = 0; x < h.width; ++x) {
            int index = 0;
            for (int plane = 0; plane < h.planes; ++plane) {
                const std::uint8_t* line = row + plane * h.bytesPerLine;
                const int bit = x * h.bitsPerPixel;
                // Pixels are packed from the high bit. At 2 bits a pixel, pixel 3 is at bit 6 of
                // byte 0, so its shift is 0 and it reads the byte's two low bits.
                const int shift = 8 - h.bitsPerPixel - (bit & 7);
                const int value = (line[bit >> 3] >> shift) & ((1 << h.bitsPerPixel) - 1);
                // Each plane adds the next higher bits of the index: with 1 bit in 4 planes, plane
                // 0 gives bit 0 and plane 3 gives bit 3.
                index |= value << (plane * h.bitsPerPixel);
            }
            out[x] = static_cast<std::uint8_t>(index);
        }
    }
    return image;
}

} // namespace

Decoded decodePcx(QByteArrayView data, const DecodeOptions& options) {
    const auto header = PcxHeader::parse(data);
    if (!header)
        return Decoded::failure(QStringLiteral("not a PCX picture of a supported layout"));
    const PcxHeader& h = *header;
    // The expanded lines are held alongside the picture made from them.
    const std::size_t total =
        static_cast<std::size_t>(h.bytesPerLine) * h.planes * static_cast<std::size_t>(h.height);
    // The lines buffer is passed as extra memory, so the refusal weighs it together with the
    // picture.
    if (auto refused =
            sizeRefusal(h.width, h.height, formatOf(h), options, static_cast<std::int64_t>(total)))
        return *refused;
    const auto* in = reinterpret_cast<const std::uint8_t*>(data.data()) + PcxHeader::kSize;
    std::size_t inSize = static_cast<std::size_t>(data.size()) - PcxHeader::kSize;
    // Only an 8-bit, one-plane file reads a table from the end, so only there is the table kept
    // out of the picture data. In other layouts, expansion simply stops once the lines are full.
    if (h.bitsPerPixel == 8 && h.planes == 1 && hasVgaPalette(data))
        inSize -= kVgaPaletteSize;
    // A run of two bytes gives at most 63: data too short to fill the declared lines is
    // refused before anything is allocated.
    if ((h.rle ? inSize * 32 : inSize) < total)
        return Decoded::failure(QStringLiteral("the picture data is truncated"));

    ProgressSteps progress(options.progress);
    if (!progress.report(0, 1))
        return Decoded::cancel();
    std::vector<std::uint8_t> lines(total);
    if (h.rle) {
        bool cancelled = false;
        if (!expandRle(in, inSize, lines, progress, cancelled))
            return cancelled ? Decoded::cancel()
                             : Decoded::failure(QStringLiteral("the picture data is truncated"));
    } else {
        std::memcpy(lines.data(), in, total);
    }
    QImage image = toImage(h, lines, data);
    if (image.isNull())
        return Decoded::failure(QStringLiteral("not enough memory for the picture"));
    progress.report(1, 1);
    return {image, {}, false};
}

namespace {

// Runs never cross the end of the given line and stop at 63, the most a count byte holds. A single
// byte with both top bits set must still be written as a run of 1, or it would be read as a count:
// 0xC5 becomes 0xC1 0xC5.
void appendRle(QByteArray& out, const std::uint8_t* line, int size) {
    for (int i = 0; i < size;) {
        int run = 1;
        while (i + run < size && run < 63 && line[i + run] == line[i])
            ++run;
        if (run > 1 || (line[i] & 0xC0) == 0xC0)
            out.append(static_cast<char>(0xC0 | run));
        out.append(static_cast<char>(line[i]));
        i += run;
    }
}

void putU16(QByteArray& header, int offset, int value) {
    header[offset] = static_cast<char>(value & 0xFF);
    header[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

} // namespace

QString encodePcx(const QImage& source, bool rle, QByteArray& out) {
    const PictureKind kind = pictureKind(source);
    const bool palette = kind == PictureKind::Palette || kind == PictureKind::Grey;
    const int bits = kind == PictureKind::BlackWhite ? 1 : 8;
    const int planes = kind == PictureKind::BlackWhite || palette ? 1 : 3; // no alpha in PCX
    const int width = source.width();
    // The header stores the last column and row in 16 bits, and the length of a line, which
    // holds an even number of bytes as the format asks, in 16 bits too.
    if (width > 0x10000 || source.height() > 0x10000)
        return QStringLiteral("the picture is too large for PCX");
    // Rounds the line up to an even number of bytes: 5 pixels at 1 bit need 1 byte and are stored
    // in 2, and 3 pixels at 8 bits need 3 and are stored in 4.
    const int bytesPerLine = ((width * bits + 7) / 8 + 1) & ~1;
    if (bytesPerLine > 0xFFFF)
        return QStringLiteral("the picture is too wide for PCX: its lines would need %1 bytes, "
                              "more than the 65535 a PCX header holds")
            .arg(bytesPerLine);

    QImage image;
    if (kind == PictureKind::BlackWhite)
        image = toBlackWhite(source);
    else if (palette)
        image = toPalette8(source);
    else
        image = source.convertToFormat(QImage::Format_RGB32);

    out = QByteArray(PcxHeader::kSize, '\0');
    // Writes the 0x0A that parse checks first, then version 5, the encoding and the bits per
    // pixel. After these come the last column, the last row and 72 dpi, each as a 16-bit
    // little-endian value.
    out[0] = 0x0A;
    out[1] = 5;
    out[2] = rle ? 1 : 0;
    out[3] = static_cast<char>(bits);
    putU16(out, 8, width - 1);
    putU16(out, 10, image.height() - 1);
    putU16(out, 12, 72);
    putU16(out, 14, 72);
    // The header's 16-entry palette starts at byte 16. Setting entry 1 to white leaves entry 0
    // black, which matches toBlackWhite's order.
    if (kind == PictureKind::BlackWhite)
        for (int i = 0; i < 3; ++i)
            out[19 + i] = static_cast<char>(0xFF); // entry 1 white
    out[65] = static_cast<char>(planes);
    putU16(out, 66, bytesPerLine);
    putU16(out, 68, kind == PictureKind::Grey ? 2 : 1);

    std::vector<std::uint8_t> line(static_cast<std::size_t>(bytesPerLine) * planes);
    for (int y = 0; y < image.height(); ++y) {
        // The line is cleared for each row so the padding bytes at each line's end are zero.
        std::fill(line.begin(), line.end(), 0);
        const std::uint8_t* row = image.constScanLine(y);
        if (planes == 3) {
            const auto* pixels = reinterpret_cast<const QRgb*>(row);
            for (int x = 0; x < width; ++x) {
                line[x] = static_cast<std::uint8_t>(qRed(pixels[x]));
                line[bytesPerLine + x] = static_cast<std::uint8_t>(qGreen(pixels[x]));
                line[2 * bytesPerLine + x] = static_cast<std::uint8_t>(qBlue(pixels[x]));
            }
        } else {
            // Palette and black-and-white rows are already packed the way PCX needs, so only their
            // bytes without padding are copied.
            std::memcpy(line.data(), row, (static_cast<std::size_t>(width) * bits + 7) / 8);
        }
        for (int plane = 0; plane < planes; ++plane) {
            const std::uint8_t* part = line.data() + plane * bytesPerLine;
            if (rle)
                appendRle(out, part, bytesPerLine);
            else
                out.append(reinterpret_cast<const char*>(part), bytesPerLine);
        }
    }
    // A table shorter than 256 entries is padded with black, so the written table always has 256
    // entries.
    if (bits == 8 && planes == 1) {
        out.append(static_cast<char>(kPaletteMarker));
        const QList<QRgb> table = image.colorTable();
        for (int i = 0; i < 256; ++i) {
            const QRgb colour = i < table.size() ? table[i] : qRgb(0, 0, 0);
            out.append(static_cast<char>(qRed(colour)));
            out.append(static_cast<char>(qGreen(colour)));
            out.append(static_cast<char>(qBlue(colour)));
        }
    }
    return {};
}

} // namespace imaging
