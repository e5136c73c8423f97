#include "PnmCodec.h"

#include "../Limits.h"
#include "../ParallelFor.h"
#include "../PictureMemory.h"
#include "PnmHeader.h"
#include "QtCodec.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstring>

namespace imaging {
namespace {

// Sample bytes to 0..255: 8-bit samples through a table, 16-bit ones (big-endian) by scaling.
class Echelle {
public:
    explicit Echelle(int maxValue) : max_(maxValue) {
        if (max_ <= 255)
            for (int v = 0; v < 256; ++v)
                table_[v] = static_cast<std::uint8_t>(v >= max_ ? 255 : (v * 255 + max_ / 2) / max_);
    }
    int bytes() const { return max_ > 255 ? 2 : 1; }
    std::uint8_t operator()(const std::uint8_t* s) const {
        if (max_ <= 255)
            return table_[*s];
        const int v = (s[0] << 8) | s[1];
        return static_cast<std::uint8_t>(v >= max_ ? 255 : (v * 255 + max_ / 2) / max_);
    }
    bool identity() const { return max_ == 255; }

private:
    int max_;
    std::array<std::uint8_t, 256> table_{};
};

void rangeeCouleur(const std::uint8_t* s, QRgb* d, qsizetype largeur, const Echelle& e) {
    if (e.identity()) {
        for (qsizetype x = 0; x < largeur; ++x, s += 3)
            d[x] = 0xFF000000u | (QRgb(s[0]) << 16) | (QRgb(s[1]) << 8) | s[2];
        return;
    }
    const int n = e.bytes();
    for (qsizetype x = 0; x < largeur; ++x, s += 3 * n)
        d[x] = qRgb(e(s), e(s + n), e(s + 2 * n));
}

void rangeeGris(const std::uint8_t* s, std::uint8_t* d, qsizetype largeur, const Echelle& e) {
    if (e.identity()) {
        std::memcpy(d, s, static_cast<std::size_t>(largeur));
        return;
    }
    const int n = e.bytes();
    for (qsizetype x = 0; x < largeur; ++x, s += n)
        d[x] = e(s);
}

// A plain bitmap (P1): one digit per pixel, "1" black and "0" white, rows filling the picture
// from the top. White space and "#" comments may stand between digits but are not needed, so
// "0110" is four pixels. Black and white with index 0 black, as the engine's other 1-bit
// readers give.
Decoded decodePlainBitmap(const PnmHeader& header, QByteArrayView data,
                          const DecodeOptions& options) {
    if (auto refused = sizeRefusal(header.width, header.height, QImage::Format_Mono, options))
        return *refused;
    // Every pixel takes at least one byte, so a file too short for its size is refused before
    // the picture is allocated.
    const auto pixels = static_cast<std::uint64_t>(header.width) * header.height;
    if (static_cast<std::uint64_t>(data.size()) - header.dataOffset < pixels)
        return Decoded::failure(QStringLiteral("the file ends before the last pixel"));
    const int largeur = static_cast<int>(header.width), hauteur = static_cast<int>(header.height);
    QImage image = newPicture(largeur, hauteur, QImage::Format_Mono);
    if (image.isNull())
        return Decoded::failure(QStringLiteral("not enough memory for the picture"));
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(1); // white, so that only black pixels need setting

    const auto* p = reinterpret_cast<const std::uint8_t*>(data.data());
    std::size_t pos = header.dataOffset;
    const auto size = static_cast<std::size_t>(data.size());
    ProgressSteps progress(options.progress);
    for (int y = 0; y < hauteur; ++y) {
        if (!progress.report(y, hauteur))
            return Decoded::cancel();
        uchar* ligne = image.scanLine(y);
        for (int x = 0; x < largeur;) {
            if (pos >= size)
                return Decoded::failure(QStringLiteral("the file ends before the last pixel"));
            const std::uint8_t c = p[pos++];
            if (c == '1') {
                ligne[x >> 3] &= static_cast<uchar>(~(0x80u >> (x & 7)));
                ++x;
            } else if (c == '0') {
                ++x;
            } else if (c == '#') {
                while (pos < size && p[pos] != '\n' && p[pos] != '\r')
                    ++pos;
            } else if (!std::isspace(c)) {
                return Decoded::failure(
                    QStringLiteral("a plain bitmap holds a character other than 0 and 1"));
            }
        }
    }
    progress.report(1, 1);
    return {image, QString(), false};
}

} // namespace

Decoded decodePnm(QByteArrayView data, const DecodeOptions& options) {
    const auto header = PnmHeader::parse(data);
    if (!header)
        return Decoded::failure(QStringLiteral("not a valid portable map header"));
    if (header->kind == 1)
        return decodePlainBitmap(*header, data, options);
    if (header->kind != 5 && header->kind != 6)
        return decodeWithQt(data, "ppm", options);
    const bool couleur = header->kind == 6;
    const QImage::Format format = couleur ? QImage::Format_RGB32 : QImage::Format_Grayscale8;
    if (auto refused = sizeRefusal(header->width, header->height, format, options))
        return *refused;

    const Echelle echelle(static_cast<int>(header->maxValue));
    const qsizetype largeur = header->width, hauteur = header->height;
    const qsizetype pas = largeur * header->samplesPerPixel() * echelle.bytes();
    const qsizetype disponible = data.size() - static_cast<qsizetype>(header->dataOffset);
    if (disponible < pas * hauteur)
        return Decoded::failure(QStringLiteral("the file ends before the last row of pixels"));

    QImage image = newPicture(static_cast<int>(largeur), static_cast<int>(hauteur), format);
    if (image.isNull())
        return Decoded::failure(QStringLiteral("not enough memory for the picture"));
    const auto* source = reinterpret_cast<const std::uint8_t*>(data.data()) + header->dataOffset;
    uchar* bits = image.bits();
    const qsizetype ligne = image.bytesPerLine();
    const auto rangees = [&](qsizetype debut, qsizetype fin) {
        for (qsizetype y = debut; y < fin; ++y) {
            if (couleur)
                rangeeCouleur(source + y * pas, reinterpret_cast<QRgb*>(bits + y * ligne), largeur,
                              echelle);
            else
                rangeeGris(source + y * pas, bits + y * ligne, largeur, echelle);
        }
    };
    // Bands of rows on two threads: the copy and the first touch of the picture's memory,
    // which is what a large map costs, go to both cores; a small map stays on this thread.
    // Progress is reported, and stopping asked, on this thread only.
    constexpr qsizetype kBande = 64;
    const auto bandes = static_cast<int>((hauteur + kBande - 1) / kBande);
    std::atomic<qsizetype> faites{0};
    ProgressSteps progress(options.progress);
    const bool lue = parallelFor(bandes, hauteur >= 2 * kBande ? 2 : 1, [&](int bande, int worker) {
        const qsizetype debut = bande * kBande, fin = std::min(hauteur, debut + kBande);
        rangees(debut, fin);
        const qsizetype total = faites += fin - debut;
        return worker != 0 || progress.report(total, hauteur);
    });
    if (!lue || !progress.report(hauteur, hauteur))
        return Decoded::cancel();
    return {image, QString(), false};
}

} // namespace imaging
