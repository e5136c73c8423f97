/*
 * Decodes TGA pictures into QImage and writes uncompressed TGA. decodeTga parses the header, then
 * a TgaDecoder refuses pictures too large or too short for their data, reads any colour map, and
 * pulls pixels one at a time through a run-length state kept across rows. Each row is gathered in
 * file order, then stored at its picture row, mirrored when the descriptor says right-to-left.
 * encodeTga picks grey, colour or colour with alpha and writes rows bottom-up.
 */
#include "TgaCodec.h"

#include "../Limits.h"
#include "PictureKind.h"
#include "TgaHeader.h"
#include "UnusedAlpha.h"

#include <vector>

namespace imaging {
namespace {

// One pixel or colour-map entry of `bits` bits, stored little-endian, as ARGB. The attribute
// bit of 16-bit values is not alpha, whatever the descriptor says, as other decoders read it;
// the fourth byte of 32-bit values is, unless no pixel fills it (see run()).
QRgb colourOf(const std::uint8_t* p, int bits) {
    switch (bits) {
    case 15:
    case 16: {
        const int v = p[0] | (p[1] << 8);
        // Widens 5 bits to 8 by repeating the top bits: 31 gives 248|7 = 255, 16 gives 128|4 =
        // 132.
        const auto five = [](int c) { return (c << 3) | (c >> 2); };
        return qRgb(five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31));
    }
    case 24: return qRgb(p[2], p[1], p[0]);
    case 32:
        return qRgba(p[2], p[1], p[0], p[3]);
    default: return 0;
    }
}

// Holds a reference to the header, which must outlive it; its run-length and input state make each
// instance good for one run().
class TgaDecoder {
public:
    TgaDecoder(const TgaHeader& h, QByteArrayView data) : h_(h), data_(data) {}

    Decoded run(const DecodeOptions& options) {
        const bool grey8 = h_.kind == TgaHeader::Kind::Grey && h_.pixelBits == 8;
        const int colourBits =
            h_.kind == TgaHeader::Kind::ColourMapped ? h_.mapEntryBits : h_.pixelBits;
        const bool fourthByte = h_.kind != TgaHeader::Kind::Grey && colourBits == 32;
        const bool greyAlpha =
            h_.kind == TgaHeader::Kind::Grey && h_.pixelBits == 16 && h_.alphaBits > 0;
        const bool alpha = fourthByte || greyAlpha;
        // Colour-mapped pictures with 32-bit entries and 16-bit grey with alpha bits get ARGB32;
        // 16-bit grey without alpha bits gets RGB32, its second byte dropped.
        const QImage::Format format = grey8   ? QImage::Format_Grayscale8
                                      : alpha ? QImage::Format_ARGB32
                                              : QImage::Format_RGB32;
        if (auto refused = sizeRefusal(h_.width, h_.height, format, options))
            return *refused;
        const std::size_t pixels = static_cast<std::size_t>(h_.width) * h_.height;
        // parse refuses headers whose pixel data starts past the end, so this subtraction does not
        // wrap.
        const std::size_t available = static_cast<std::size_t>(data_.size()) - h_.pixelDataOffset();
        // A run-length packet of 1 + pixelBytes bytes gives at most 128 pixels.
        const std::size_t reachable =
            h_.rle ? available / (1 + h_.pixelBytes()) * 128 + 128 : available / h_.pixelBytes();
        if (reachable < pixels)
            return Decoded::failure(QStringLiteral("the picture data is truncated"));
        // Must come before the pixels, since readPixel looks colours up in map_.
        if (h_.kind == TgaHeader::Kind::ColourMapped)
            readColourMap();

        QImage image(h_.width, h_.height, format);
        if (image.isNull())
            return Decoded::failure(QStringLiteral("not enough memory for the picture"));
        // The stream state is set only once the picture exists; nextPixel and readPixel rely on
        // it.
        alpha_ = alpha;
        in_ = reinterpret_cast<const std::uint8_t*>(data_.data()) + h_.pixelDataOffset();
        end_ = reinterpret_cast<const std::uint8_t*>(data_.data()) + data_.size();

        ProgressSteps progress(options.progress);
        std::vector<QRgb> row(static_cast<std::size_t>(h_.width));
        for (int line = 0; line < h_.height; ++line) {
            if (!progress.report(line, h_.height))
                return Decoded::cancel();
            for (int x = 0; x < h_.width; ++x) {
                if (!nextPixel(row[static_cast<std::size_t>(x)]))
                    return Decoded::failure(error_);
            }
            // Rows are stored bottom-up unless topDown: with height 100, file row 0 goes to
            // picture row 99.
            const int y = h_.topDown ? line : h_.height - 1 - line;
            store(image, y, row);
        }
        progress.report(1, 1);
        // Writers that declare no alpha bits often leave 0 in every fourth byte; any other
        // value makes it the alpha, as other decoders read it.
        if (fourthByte && h_.alphaBits == 0)
            opaqueWhenAlphaIsUnused(image);
        return {image, {}, false};
    }

private:
    void readColourMap() {
        const auto* p = reinterpret_cast<const std::uint8_t*>(data_.data()) + TgaHeader::kSize +
                        h_.idLength;
        map_.resize(static_cast<std::size_t>(h_.mapLength));
        for (std::size_t i = 0; i < map_.size(); ++i)
            map_[i] = colourOf(p + i * h_.mapEntryBytes(), h_.mapEntryBits);
    }

    // The next pixel of the stream, through run-length packets when the file has them.
    bool nextPixel(QRgb& out) {
        // A packet byte is read only when no run is pending, so a packet may cross row ends. Files
        // without run-length keep both counters at 0 and read every pixel raw.
        if (h_.rle && repeat_ == 0 && literal_ == 0) {
            if (in_ >= end_)
                return fail("the picture data is truncated");
            const int packet = *in_++;
            // 0x83 gives 4 copies of one pixel read once; 0x02 below gives 3 pixels, each read.
            if (packet & 0x80) {
                repeat_ = (packet & 0x7F) + 1;
                if (!readPixel(current_))
                    return false;
            } else {
                literal_ = packet + 1;
            }
        }
        if (repeat_ > 0) {
            --repeat_;
            out = current_;
            return true;
        }
        if (literal_ > 0)
            --literal_;
        return readPixel(out);
    }

    bool readPixel(QRgb& out) {
        const std::size_t bytes = h_.pixelBytes();
        if (static_cast<std::size_t>(end_ - in_) < bytes)
            return fail("the picture data is truncated");
        const std::uint8_t* p = in_;
        in_ += bytes;
        switch (h_.kind) {
        case TgaHeader::Kind::ColourMapped: {
            // Indices are little-endian and offset by mapFirst: with mapFirst 16, value 20 picks
            // map_[4].
            const int value = bytes == 1 ? p[0] : (p[0] | (p[1] << 8));
            const int index = value - h_.mapFirst;
            if (index < 0 || index >= h_.mapLength)
                return fail("a colour index is outside the colour map");
            out = map_[static_cast<std::size_t>(index)];
            return true;
        }
        case TgaHeader::Kind::Grey:
            // The second byte of 16-bit grey is alpha only when the header gives alpha bits;
            // otherwise it is ignored.
            out = qRgba(p[0], p[0], p[0], bytes == 2 && alpha_ ? p[1] : 255);
            return true;
        case TgaHeader::Kind::TrueColour:
            out = colourOf(p, h_.pixelBits);
            return true;
        }
        return false;
    }

    void store(QImage& image, int y, const std::vector<QRgb>& row) const {
        const int w = h_.width;
        // Grey rows keep red alone, as grey pixels carry equal red, green and blue.
        if (image.format() == QImage::Format_Grayscale8) {
            std::uint8_t* out = image.scanLine(y);
            for (int x = 0; x < w; ++x)
                out[h_.rightToLeft ? w - 1 - x : x] = static_cast<std::uint8_t>(qRed(row[x]));
            return;
        }
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            out[h_.rightToLeft ? w - 1 - x : x] = row[static_cast<std::size_t>(x)];
    }

    // Records the reason and returns false, so callers can return its result directly.
    bool fail(const char* why) {
        error_ = QString::fromLatin1(why);
        return false;
    }

    const TgaHeader& h_;
    QByteArrayView data_;
    std::vector<QRgb> map_;
    const std::uint8_t* in_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    bool alpha_ = false;
    // Pixels left in the current repeat and literal packets, and the repeated colour; they carry
    // over from row to row.
    int repeat_ = 0;
    int literal_ = 0;
    QRgb current_ = 0;
    QString error_;
};

} // namespace

Decoded decodeTga(QByteArrayView data, const DecodeOptions& options) {
    const auto header = TgaHeader::parse(data);
    if (!header)
        return Decoded::failure(QStringLiteral("not a TGA picture of a supported layout"));
    return TgaDecoder(*header, data).run(options);
}

QByteArray encodeTga(const QImage& source) {
    const PictureKind kind = pictureKind(source);
    const bool grey = kind == PictureKind::Grey || kind == PictureKind::BlackWhite;
    const bool alpha = kind == PictureKind::ColourAlpha;
    const QImage image = source.convertToFormat(grey    ? QImage::Format_Grayscale8
                                                : alpha ? QImage::Format_ARGB32
                                                        : QImage::Format_RGB32);
    // Three bytes for opaque colour: only blue, green and red of bgra are appended.
    const int bytes = grey ? 1 : alpha ? 4 : 3;
    QByteArray out(TgaHeader::kSize, '\0');
    // Image type 3 is uncompressed grey, 2 uncompressed true colour.
    out[2] = static_cast<char>(grey ? 3 : 2);
    out[12] = static_cast<char>(image.width() & 0xFF);
    out[13] = static_cast<char>(image.width() >> 8);
    out[14] = static_cast<char>(image.height() & 0xFF);
    out[15] = static_cast<char>(image.height() >> 8);
    out[16] = static_cast<char>(bytes * 8);
    // The low bits give 8 alpha bits; bit 5 clear means bottom-up, which is why rows are written
    // from the last up.
    out[17] = static_cast<char>(alpha ? 8 : 0); // bottom-left origin, the format's default
    out.reserve(out.size() + static_cast<qsizetype>(image.width()) * image.height() * bytes);
    for (int y = image.height() - 1; y >= 0; --y) {
        const std::uint8_t* row = image.constScanLine(y);
        if (grey) {
            out.append(reinterpret_cast<const char*>(row), image.width());
            continue;
        }
        const auto* pixels = reinterpret_cast<const QRgb*>(row);
        for (int x = 0; x < image.width(); ++x) {
            const char bgra[4] = {static_cast<char>(qBlue(pixels[x])),
                                  static_cast<char>(qGreen(pixels[x])),
                                  static_cast<char>(qRed(pixels[x])),
                                  static_cast<char>(qAlpha(pixels[x]))};
            out.append(bgra, bytes);
        }
    }
    return out;
}

} // namespace imaging
