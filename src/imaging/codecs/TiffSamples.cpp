/*
 * Decodes chunky RGB pages of 8- or 16-bit unsigned samples, with at most one alpha sample, from
 * libtiff's strips or tiles straight into 32-bit QImage pixels. tiffRgbLayout decides whether a
 * page qualifies and what it holds, and tiffRgbBufferBytes gives the size of the band buffer.
 * readTiffRgb then takes the strip path or the tile path. Each path reports progress before every
 * band, decodes the band, and converts its rows through convertRow. A failed or cancelled read
 * returns at the band it reached and leaves the rows below untouched.
 */
#include "TiffSamples.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace imaging {
namespace {

// `width` pixels of stored samples to 8-bit ARGB: each sample to its nearest 8-bit level,
// colour multiplied by an associated alpha divided back at the samples' own precision.
template <typename Sample>
void convertRow(const std::uint8_t* bytes, int width, const TiffRgbLayout& layout, QRgb* out) {
    static constexpr std::uint64_t kMax = std::numeric_limits<Sample>::max();
    const auto* in = reinterpret_cast<const Sample*>(bytes);
    // Rounds to the nearest of 256 levels: at 16 bits, 32768 gives (32768*255+32767)/65535 = 128,
    // and at 8 bits the formula returns v itself. The 64-bit type keeps v*255 and c*kMax from
    // overflowing.
    auto level = [](std::uint64_t v) { return static_cast<int>((v * 255 + kMax / 2) / kMax); };
    for (int x = 0; x < width; ++x, in += layout.samples) {
        std::uint64_t r = in[0], g = in[1], b = in[2];
        if (!layout.alpha) {
            out[x] = qRgb(level(r), level(g), level(b));
            continue;
        }
        const std::uint64_t a = in[3];
        if (layout.associated) {
            auto divide = [a](std::uint64_t c) {
                // Undoes the premultiplication at the sample's full precision before rounding to 8
                // bits, so the rounding happens only once: at 8 bits, c=100 and a=200 give 128. A
                // zero alpha yields black, and a colour above its alpha is capped at kMax.
                return a == 0 ? 0 : std::min(kMax, (c * kMax + a / 2) / a);
            };
            r = divide(r);
            g = divide(g);
            b = divide(b);
        }
        out[x] = qRgba(level(r), level(g), level(b), level(a));
    }
}

void convert(const std::uint8_t* bytes, int width, const TiffRgbLayout& layout, QRgb* out) {
    if (layout.bits == 16)
        convertRow<std::uint16_t>(bytes, width, layout, out);
    else
        convertRow<std::uint8_t>(bytes, width, layout, out);
}

QRgb* rowOf(QImage& image, std::uint32_t y) {
    return reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
}

TiffReadOutcome readStrips(TIFF* tif, const TiffRgbLayout& layout, QImage& image,
                           ProgressSteps& progress) {
    const auto height = static_cast<std::uint32_t>(image.height());
    std::uint32_t rowsPerStrip = height;
    TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    // The tag's value may exceed the height. Clamping keeps the buffer no larger than one band of
    // the picture and keeps the step through the rows above zero.
    rowsPerStrip = std::clamp<std::uint32_t>(rowsPerStrip, 1, height);
    const tmsize_t rowBytes = TIFFScanlineSize(tif);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(rowBytes) * rowsPerStrip);
    for (std::uint32_t y = 0; y < height; y += rowsPerStrip) {
        if (!progress.report(y, height))
            return TiffReadOutcome::Cancelled;
        const std::uint32_t rows = std::min(rowsPerStrip, height - y);
        // The last strip may hold fewer rows. Any decoded size other than exactly those rows'
        // bytes counts as a failed read.
        const tmsize_t wanted = rowBytes * static_cast<tmsize_t>(rows);
        if (TIFFReadEncodedStrip(tif, TIFFComputeStrip(tif, y, 0), buffer.data(), wanted) != wanted)
            return TiffReadOutcome::Failed;
        for (std::uint32_t r = 0; r < rows; ++r)
            convert(buffer.data() +
                        static_cast<std::size_t>(r) * static_cast<std::size_t>(rowBytes),
                    image.width(), layout, rowOf(image, y + r));
    }
    return TiffReadOutcome::Done;
}

TiffReadOutcome readTiles(TIFF* tif, const TiffRgbLayout& layout, QImage& image,
                          ProgressSteps& progress) {
    std::uint32_t tileWidth = 0, tileHeight = 0;
    TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tif, TIFFTAG_TILELENGTH, &tileHeight);
    if (tileWidth == 0 || tileHeight == 0)
        return TiffReadOutcome::Failed;
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    const tmsize_t tileBytes = TIFFTileSize(tif);
    const auto tileRowBytes = static_cast<std::size_t>(TIFFTileRowSize(tif));
    std::vector<std::uint8_t> tile(static_cast<std::size_t>(tileBytes));
    for (std::uint32_t y = 0; y < height; y += tileHeight) {
        if (!progress.report(y, height))
            return TiffReadOutcome::Cancelled;
        const std::uint32_t rows = std::min(tileHeight, height - y);
        for (std::uint32_t x = 0; x < width; x += tileWidth) {
            if (TIFFReadEncodedTile(tif, TIFFComputeTile(tif, x, y, 0, 0), tile.data(),
                                    tileBytes) != tileBytes)
                return TiffReadOutcome::Failed;
            // Edge tiles are stored at full size, so rows are stepped by the full tile row and
            // only the columns inside the picture are converted: a width of 100 with 64-wide tiles
            // gives 64 columns, then 36.
            const int columns = static_cast<int>(std::min(tileWidth, width - x));
            for (std::uint32_t r = 0; r < rows; ++r)
                convert(tile.data() + r * tileRowBytes, columns, layout, rowOf(image, y + r) + x);
        }
    }
    return TiffReadOutcome::Done;
}

} // namespace

std::optional<TiffRgbLayout> tiffRgbLayout(TIFF* tif) {
    std::uint16_t photometric = 0, planar = PLANARCONFIG_CONTIG, bits = 1, samples = 1,
                  format = SAMPLEFORMAT_UINT, extraCount = 0;
    std::uint16_t* extra = nullptr;
    // Only a page that states RGB photometric is handled here; any other page gets nullopt.
    if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric) || photometric != PHOTOMETRIC_RGB)
        return std::nullopt;
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
    if (planar != PLANARCONFIG_CONTIG || (bits != 8 && bits != 16) || format != SAMPLEFORMAT_UINT)
        return std::nullopt;
    TiffRgbLayout layout;
    layout.bits = bits;
    layout.samples = samples;
    layout.tiled = TIFFIsTiled(tif) != 0;
    // Three samples with no extras are plain RGB, and four samples with one associated or
    // unassociated alpha extra carry alpha. Every other combination is refused.
    if (samples == 3 && extraCount == 0)
        return layout;
    if (samples == 4 && extraCount == 1 && extra &&
        (extra[0] == EXTRASAMPLE_ASSOCALPHA || extra[0] == EXTRASAMPLE_UNASSALPHA)) {
        layout.alpha = true;
        layout.associated = extra[0] == EXTRASAMPLE_ASSOCALPHA;
        return layout;
    }
    return std::nullopt;
}

std::int64_t tiffRgbBufferBytes(TIFF* tif, const TiffRgbLayout& layout) {
    // The size of one strip or one tile, as libtiff computes it.
    return static_cast<std::int64_t>(layout.tiled ? TIFFTileSize64(tif) : TIFFStripSize64(tif));
}

TiffReadOutcome readTiffRgb(TIFF* tif, const TiffRgbLayout& layout, QImage& image,
                            ProgressSteps& progress) {
    const TiffReadOutcome outcome = layout.tiled ? readTiles(tif, layout, image, progress)
                                                 : readStrips(tif, layout, image, progress);
    // A completed read reports the whole height. A cancelled or failed read leaves progress where
    // it stopped.
    if (outcome == TiffReadOutcome::Done)
        progress.report(1, 1);
    return outcome;
}

} // namespace imaging
