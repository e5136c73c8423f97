/*
 * Resamples a picture to a new size with a separable filter. For each axis, axisWeightsExact
 * finds, for every destination pixel, its first source pixel and normalised weights. axisWeights
 * turns these into 16-bit fixed-point weights padded to a common tap count. Resampler runs one
 * pass per axis, in whichever order costs fewer multiplications, through 16-bit intermediate
 * samples; when one axis is an identity, only the other pass runs. resample converts the picture
 * to RGB32 or premultiplied ARGB32, hands bands of destination rows to threads that each own their
 * buffers, and converts the result back for greyscale and straight-alpha inputs.
 */
#include "Resample.h"

#include "Limits.h"
#include "ParallelFor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace imaging {
namespace {

struct FilterEntry {
    ResampleFilter filter;
    const char* name;
    const char* otherName; // accepted too
};

// Listed in the enum's order: resampleFilterName reads kFilters at the enum's value, so this order
// must follow ResampleFilter.
constexpr FilterEntry kFilters[] = {
    {ResampleFilter::None, "none", "nearest"},
    {ResampleFilter::Triangle, "triangle", "linear"},
    {ResampleFilter::Hermite, "hermite", "hermite"},
    {ResampleFilter::Bell, "bell", "quadratic"},
    {ResampleFilter::BSpline, "bspline", "b-spline"},
    {ResampleFilter::Lanczos3, "lanczos3", "lanczos"},
    {ResampleFilter::Mitchell, "mitchell", "mitchell"},
};

// The cubic family of Mitchell and Netravali with parameters B and C, at |x|.
double cubic(double x, double b, double c) {
    // With B = 1, C = 0 this is the cubic B-spline, and with B = C = 1/3 it is Mitchell, as
    // filterValue uses it. At x = 0 it gives (6 - 2B) / 6, which is 2/3 for the B-spline.
    if (x < 1.0)
        return ((12.0 - 9.0 * b - 6.0 * c) * x * x * x + (-18.0 + 12.0 * b + 6.0 * c) * x * x +
                (6.0 - 2.0 * b)) /
               6.0;
    if (x < 2.0)
        return ((-b - 6.0 * c) * x * x * x + (6.0 * b + 30.0 * c) * x * x +
                (-12.0 * b - 48.0 * c) * x + (8.0 * b + 24.0 * c)) /
               6.0;
    return 0.0;
}

// The 0/0 at the origin takes its limit, 1.
double sinc(double x) {
    if (x == 0.0)
        return 1.0;
    const double a = std::numbers::pi * x;
    return std::sin(a) / a;
}

// Weights whose magnitude is below this are rounding noise (sinc at whole numbers).
constexpr double kNegligible = 1e-12;

} // namespace

// A whole number is an index, valid only in [0, kResampleFilterCount). Any other text is matched
// case-insensitively against both names of each entry, so "Lanczos" and "lanczos3" give the same
// filter.
std::optional<ResampleFilter> resampleFilterFrom(const QString& indexOrName) {
    bool isNumber = false;
    const int index = indexOrName.toInt(&isNumber);
    if (isNumber)
        return index >= 0 && index < kResampleFilterCount
                   ? std::optional(static_cast<ResampleFilter>(index))
                   : std::nullopt;
    const QString name = indexOrName.toLower();
    for (const FilterEntry& entry : kFilters)
        if (name == QLatin1String(entry.name) || name == QLatin1String(entry.otherName))
            return entry.filter;
    return std::nullopt;
}

QString resampleFilterName(ResampleFilter filter) {
    return QLatin1String(kFilters[static_cast<int>(filter)].name);
}

// The half-width, in source pixels at scale 1, beyond which filterValue is zero; axisWeightsExact
// widens it by the reduction ratio.
double filterSupport(ResampleFilter filter) {
    switch (filter) {
    case ResampleFilter::None: return 0.5;
    case ResampleFilter::Triangle:
    case ResampleFilter::Hermite: return 1.0;
    case ResampleFilter::Bell: return 1.5;
    case ResampleFilter::BSpline:
    case ResampleFilter::Mitchell: return 2.0;
    case ResampleFilter::Lanczos3: return 3.0;
    }
    // Reached only for a value outside the enum's listed ones.
    return 1.0;
}

double filterValue(ResampleFilter filter, double x) {
    // Every kernel is symmetric, so only |x| matters.
    x = std::abs(x);
    switch (filter) {
    case ResampleFilter::None: return x <= 0.5 ? 1.0 : 0.0;
    case ResampleFilter::Triangle: return x < 1.0 ? 1.0 - x : 0.0;
    // Goes from 1 at 0 to 0 at 1, with zero slope at both ends.
    case ResampleFilter::Hermite: return x < 1.0 ? (2.0 * x - 3.0) * x * x + 1.0 : 0.0;
    case ResampleFilter::Bell:
        if (x < 0.5)
            return 0.75 - x * x;
        if (x < 1.5)
            return 0.5 * (x - 1.5) * (x - 1.5);
        return 0.0;
    case ResampleFilter::BSpline: return cubic(x, 1.0, 0.0);
    // A sinc windowed by a sinc three times as wide. It is zero at every nonzero whole x, which
    // leaves the near-zero end weights that are trimmed below.
    case ResampleFilter::Lanczos3: return x < 3.0 ? sinc(x) * sinc(x / 3.0) : 0.0;
    case ResampleFilter::Mitchell: return cubic(x, 1.0 / 3.0, 1.0 / 3.0);
    }
    return 0.0;
}

// For each destination pixel i, gives the weights of consecutive source pixels from (*first)[i],
// normalised to sum to 1. With a non-positive source size, every list is empty and every first is
// 0.
std::vector<std::vector<double>> axisWeightsExact(int sourceSize, int destinationSize,
                                                  ResampleFilter filter, std::vector<int>* first) {
    std::vector<std::vector<double>> result(static_cast<std::size_t>(destinationSize));
    if (first)
        first->assign(static_cast<std::size_t>(destinationSize), 0);
    if (sourceSize <= 0 || destinationSize <= 0)
        return result;
    for (int i = 0; i < destinationSize; ++i) {
        int start = 0;
        std::vector<double> weights;
        // Example for None: 10 source pixels to 4 pick (2i + 1) * 10 / 8, that is pixels 1, 3, 6
        // and 8.
        if (filter == ResampleFilter::None) {
            // The source pixel under the destination pixel's centre, in exact integers.
            start = static_cast<int>(
                std::min<std::int64_t>((std::int64_t{2} * i + 1) * sourceSize /
                                           (std::int64_t{2} * destinationSize),
                                       sourceSize - 1));
            weights.push_back(1.0);
        } else {
            // Example with Triangle, 10 to 4: scale 2.5, support 2.5, centre 1.25 for i = 0. j
            // then runs over 0 to 3 with weights 0.7, 0.9, 0.5 and 0.1, which are divided by their
            // total 2.2.
            const double scale = static_cast<double>(sourceSize) / destinationSize;
            // When reducing, the kernel is stretched by the ratio so that it averages every source
            // pixel it covers; when enlarging, it keeps source-pixel width.
            const double stretch = std::max(scale, 1.0);
            const double support = filterSupport(filter) * stretch;
            // Source pixel j is centred at j + 0.5, in source coordinates.
            const double centre = (i + 0.5) * scale;
            // Adding 0.5 rounds each edge to the nearest pixel whose centre lies within the
            // support. The range is clipped to the picture, so border pixels get fewer taps, and
            // the normalisation below makes up for them.
            start = static_cast<int>(std::max(centre - support + 0.5, 0.0));
            const int stop = static_cast<int>(std::min(centre + support + 0.5, double(sourceSize)));
            double total = 0.0;
            for (int j = start; j < stop; ++j) {
                const double w = filterValue(filter, (j + 0.5 - centre) / stretch);
                weights.push_back(w);
                total += w;
            }
            // Drop the negligible ends, so that a filter that interpolates at scale 1 gives
            // exactly one source pixel.
            while (!weights.empty() && std::abs(weights.back()) < kNegligible * std::abs(total))
                weights.pop_back();
            // Leading negligible weights are dropped the same way, and start moves past them.
            std::size_t lead = 0;
            while (lead < weights.size() && std::abs(weights[lead]) < kNegligible * std::abs(total))
                ++lead;
            weights.erase(weights.begin(), weights.begin() + static_cast<std::ptrdiff_t>(lead));
            start += static_cast<int>(lead);
            if (weights.empty() || std::abs(total) < kNegligible) {
                // Cannot happen with these filters; the nearest pixel is the sound answer.
                start = std::clamp(static_cast<int>(centre), 0, sourceSize - 1);
                weights.assign(1, 1.0);
                total = 1.0;
            }
            // Summing to 1 keeps a flat area at its value even where the border has cut taps off.
            for (double& w : weights)
                w /= total;
        }
        if (first)
            (*first)[static_cast<std::size_t>(i)] = start;
        result[static_cast<std::size_t>(i)] = std::move(weights);
    }
    return result;
}

// The fixed-point weights have kWeightBits fraction bits and are stored in rows of taps entries,
// zero past count[i]. Destination pixel i's weights therefore start at i * taps.
AxisWeights axisWeights(int sourceSize, int destinationSize, ResampleFilter filter) {
    std::vector<int> first;
    const auto exact = axisWeightsExact(sourceSize, destinationSize, filter, &first);
    AxisWeights result;
    // taps is the longest weight list, which serves as the row stride of weight.
    for (const auto& w : exact)
        result.taps = std::max(result.taps, static_cast<int>(w.size()));
    result.first = std::move(first);
    result.count.resize(exact.size());
    result.weight.assign(exact.size() * static_cast<std::size_t>(result.taps), 0);
    constexpr int one = 1 << AxisWeights::kWeightBits;
    for (std::size_t i = 0; i < exact.size(); ++i) {
        const auto& w = exact[i];
        result.count[i] = static_cast<int>(w.size());
        std::int16_t* out = result.weight.data() + i * static_cast<std::size_t>(result.taps);
        int sum = 0;
        std::size_t largest = 0;
        for (std::size_t k = 0; k < w.size(); ++k) {
            // Negative lobes, as in Lanczos and Mitchell, become negative int16 values.
            out[k] = static_cast<std::int16_t>(std::lround(w[k] * one));
            sum += out[k];
            if (std::abs(w[k]) > std::abs(w[largest]))
                largest = k;
        }
        // Rounding error goes to the largest weight: a flat area stays exactly flat.
        out[largest] = static_cast<std::int16_t>(out[largest] + (one - sum));
    }
    return result;
}

// True only when each destination pixel takes exactly its own source pixel with one tap. Such an
// axis needs no pass, since its single weight is exactly one after the rounding correction.
bool AxisWeights::identity() const {
    for (std::size_t i = 0; i < first.size(); ++i)
        if (count[i] != 1 || first[i] != static_cast<int>(i))
            return false;
    return true;
}

namespace {

// Every picture is filtered as four 8-bit channels a pixel (Qt's 32-bit layouts). A first pass
// writes 16-bit samples holding the value times 64, which the second pass reads back; a lone
// pass goes from 8 bits to 8 bits. Results are clamped to the range at each pass, as a
// quantum would be, since Lanczos and Mitchell overshoot.
template <typename In, typename Out>
struct Pass {
    // Wide samples carry 6 fraction bits, up to 255 * 64 = 16320, which fits the signed 16-bit
    // lanes used by the SSE2 path.
    static constexpr int kInBits = sizeof(In) == 1 ? 0 : 6;
    static constexpr int kOutBits = sizeof(Out) == 1 ? 0 : 6;
    // Removes the weight's fraction bits and any input fraction bits, leaving the output's. Narrow
    // to Wide shifts by kWeightBits - 6, and Wide to Narrow by kWeightBits + 6.
    static constexpr int kShift = AxisWeights::kWeightBits + kInBits - kOutBits;
    static constexpr int kMax = 255 << kOutBits;

    // Clamping here keeps overshoot from wrapping in the narrower output type.
    static Out store(int accumulated) {
        return static_cast<Out>(std::clamp(accumulated >> kShift, 0, kMax));
    }

    // One row along x: `in` is a source row of 4 channels a pixel.
    static void horizontal(const In* in, Out* out, const AxisWeights& w) {
#ifdef __SSE2__
        horizontalSse2(in, out, w);
#else
        const std::size_t n = w.first.size();
        // Starting each sum at half of the shifted-out unit rounds to nearest instead of
        // truncating.
        const int half = 1 << (kShift - 1);
        for (std::size_t x = 0; x < n; ++x) {
            const std::int16_t* weight = w.weight.data() + x * static_cast<std::size_t>(w.taps);
            const In* p = in + 4 * static_cast<std::ptrdiff_t>(w.first[x]);
            int a0 = half, a1 = half, a2 = half, a3 = half;
            for (int k = 0, count = w.count[x]; k < count; ++k, p += 4) {
                const int c = weight[k];
                a0 += c * p[0];
                a1 += c * p[1];
                a2 += c * p[2];
                a3 += c * p[3];
            }
            out[4 * x] = store(a0);
            out[4 * x + 1] = store(a1);
            out[4 * x + 2] = store(a2);
            out[4 * x + 3] = store(a3);
        }
#endif
    }

#ifdef __SSE2__
    // The same sums, two taps at a time: the four channels of two neighbouring pixels are
    // interleaved as 16-bit pairs and multiplied by the pair of weights in one step. The
    // arithmetic is exact, so the result is the same as the plain loop's.
    static __m128i pixelPair(const In* p) {
        if constexpr (sizeof(In) == 1) {
            const __m128i q = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
            // The two pixels' bytes are interleaved channel by channel and widened to 16 bits.
            // This gives p0.c0, p1.c0, p0.c1, p1.c1 and so on, so that _mm_madd_epi16 forms w0 *
            // p0 + w1 * p1 for each channel.
            return _mm_unpacklo_epi8(_mm_unpacklo_epi8(q, _mm_srli_si128(q, 4)),
                                     _mm_setzero_si128());
        } else {
            const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            // Wide samples are already 16 bits; interleaving the two pixels' halves gives the same
            // pairing.
            return _mm_unpacklo_epi16(q, _mm_srli_si128(q, 8));
        }
    }
    static __m128i lonePixel(const In* p) {
        if constexpr (sizeof(In) == 1) {
            // Reads only this pixel's four bytes, since it may be the last of the row.
            int bytes;
            std::memcpy(&bytes, p, 4);
            const __m128i zero = _mm_setzero_si128();
            // Each channel is paired with a zero word, so in the madd only the low weight of each
            // pair counts.
            return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero);
        } else {
            return _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                      _mm_setzero_si128());
        }
    }
    static void horizontalSse2(const In* in, Out* out, const AxisWeights& w) {
        const std::size_t n = w.first.size();
        const __m128i half = _mm_set1_epi32(1 << (kShift - 1));
        for (std::size_t x = 0; x < n; ++x) {
            const std::int16_t* weight = w.weight.data() + x * static_cast<std::size_t>(w.taps);
            const In* p = in + 4 * static_cast<std::ptrdiff_t>(w.first[x]);
            const int count = w.count[x];
            __m128i acc = half;
            int k = 0;
            for (; k + 1 < count; k += 2, p += 8) {
                // Weights are taken as unsigned 16 bits so that a negative low weight does not
                // spread sign bits into the high half.
                const __m128i pair = _mm_set1_epi32(static_cast<int>(
                    (static_cast<std::uint32_t>(static_cast<std::uint16_t>(weight[k + 1])) << 16) |
                    static_cast<std::uint16_t>(weight[k])));
                // Each madd adds both products within each 32-bit channel lane, so acc holds the
                // four channel sums.
                acc = _mm_add_epi32(acc, _mm_madd_epi16(pixelPair(p), pair));
            }
            if (k < count)
                acc = _mm_add_epi32(acc, _mm_madd_epi16(lonePixel(p), _mm_set1_epi32(weight[k] & 0xFFFF)));
            // After the shift, the sums are packed to 16 bits with signed saturation. The byte
            // pack then clamps a narrow output to 0..255, while a wide output is clamped to
            // 0..kMax explicitly.
            const __m128i words = _mm_packs_epi32(_mm_srai_epi32(acc, kShift), _mm_setzero_si128());
            if constexpr (sizeof(Out) == 1) {
                const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
                std::memcpy(out + 4 * x, &bytes, 4);
            } else {
                const __m128i clamped = _mm_min_epi16(_mm_max_epi16(words, _mm_setzero_si128()),
                                                      _mm_set1_epi16(static_cast<short>(kMax)));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * x), clamped);
            }
        }
    }
#endif

    // One row along y: `rows[k]` is the k-th source row that destination row `y` uses.
    static void vertical(const In* const* rows, const AxisWeights& w, std::size_t y, Out* out,
                         std::size_t samples, std::vector<int>& accumulator) {
        // Each accumulator starts at the rounding half, as in the horizontal pass.
        accumulator.assign(samples, 1 << (kShift - 1));
        int* acc = accumulator.data();
        const std::int16_t* weight = w.weight.data() + y * static_cast<std::size_t>(w.taps);
        const int count = w.count[y];
        int k = 0;
        // Two rows at a time: half the trips through the accumulator.
        for (; k + 1 < count; k += 2) {
            const int c0 = weight[k], c1 = weight[k + 1];
            const In* r0 = rows[k];
            const In* r1 = rows[k + 1];
            for (std::size_t i = 0; i < samples; ++i)
                acc[i] += c0 * r0[i] + c1 * r1[i];
        }
        if (k < count) {
            const int c = weight[k];
            const In* row = rows[k];
            for (std::size_t i = 0; i < samples; ++i)
                acc[i] += c * row[i];
        }
        for (std::size_t i = 0; i < samples; ++i)
            out[i] = store(acc[i]);
    }
};

using Narrow = std::uint8_t;
using Wide = std::uint16_t;

// Colour samples of a premultiplied pixel may not exceed its alpha (overshoot can make them).
void clampToAlpha(std::uint8_t* row, int width) {
    for (int x = 0; x < width; ++x, row += 4) {
        const std::uint8_t alpha = row[3];
        row[0] = std::min(row[0], alpha);
        row[1] = std::min(row[1], alpha);
        row[2] = std::min(row[2], alpha);
    }
}

// Holds both axes' weights and the pass order for one pair of pictures. rows() is const and keeps
// per-thread state only in the buffers it is passed, so one instance serves every thread.
class Resampler {
public:
    Resampler(const QImage& source, QImage& destination, ResampleFilter filter)
        : source_(source), destination_(destination), bits_(destination.bits()),
          stride_(destination.bytesPerLine()),
          x_(axisWeights(source.width(), destination.width(), filter)),
          y_(axisWeights(source.height(), destination.height(), filter)),
          premultiplied_(source.format() == QImage::Format_ARGB32_Premultiplied) {
        // Counts multiplications per channel. Example: 4000x3000 to 2000x750 with Lanczos3 uses 12
        // taps along x and 24 along y. Horizontal first costs 3000 * 2000 * 12 + 750 * 2000 * 24 =
        // 108M; vertical first costs 750 * 4000 * 24 + 750 * 2000 * 12 = 90M, so vertical goes
        // first.
        const double sw = source.width(), sh = source.height();
        const double dw = destination.width(), dh = destination.height();
        // The cheaper order of the two passes (the result barely depends on it).
        const double horizontalFirst = sh * dw * x_.taps + dh * dw * y_.taps;
        const double verticalFirst = dh * sw * y_.taps + dh * dw * x_.taps;
        horizontalFirst_ = horizontalFirst < verticalFirst;
    }

    // Destination rows [from, to); `scratch` and `accumulator` are the calling thread's own.
    void rows(int from, int to, std::vector<Wide>& scratch, std::vector<int>& accumulator) const {
        // An identity axis needs no pass, so the other pass goes straight from 8 bits to 8 bits
        // with no intermediate.
        const bool onlyX = y_.identity(), onlyY = x_.identity();
        const std::size_t dstSamples = 4 * static_cast<std::size_t>(destination_.width());
        const std::size_t srcSamples = 4 * static_cast<std::size_t>(source_.width());
        std::vector<const Narrow*> narrowRows(static_cast<std::size_t>(y_.taps));
        std::vector<const Wide*> wideRows(static_cast<std::size_t>(y_.taps));
        auto sourceRow = [this](int y) { return source_.constScanLine(y); };
        auto destinationRow = [this](int y) { return destinationRow_(y); };
        if (onlyX || onlyY) {
            for (int y = from; y < to; ++y) {
                if (onlyX) {
                    Pass<Narrow, Narrow>::horizontal(sourceRow(y), destinationRow(y), x_);
                } else {
                    const auto yi = static_cast<std::size_t>(y);
                    for (int k = 0; k < y_.count[yi]; ++k)
                        narrowRows[static_cast<std::size_t>(k)] = sourceRow(y_.first[yi] + k);
                    Pass<Narrow, Narrow>::vertical(narrowRows.data(), y_, yi, destinationRow(y),
                                                   srcSamples, accumulator);
                }
                finish(y);
            }
            return;
        }
        if (horizontalFirst_) {
            // The source rows these destination rows need, filtered along x once each.
            const int low = y_.first[static_cast<std::size_t>(from)];
            const int high = y_.first[static_cast<std::size_t>(to - 1)] +
                             y_.count[static_cast<std::size_t>(to - 1)];
            scratch.resize(static_cast<std::size_t>(high - low) * dstSamples);
            for (int j = low; j < high; ++j)
                Pass<Narrow, Wide>::horizontal(
                    sourceRow(j), scratch.data() + static_cast<std::size_t>(j - low) * dstSamples,
                    x_);
            for (int y = from; y < to; ++y) {
                const auto yi = static_cast<std::size_t>(y);
                for (int k = 0; k < y_.count[yi]; ++k)
                    wideRows[static_cast<std::size_t>(k)] =
                        scratch.data() + static_cast<std::size_t>(y_.first[yi] + k - low) * dstSamples;
                Pass<Wide, Narrow>::vertical(wideRows.data(), y_, yi, destinationRow(y),
                                             dstSamples, accumulator);
                finish(y);
            }
        } else {
            // Vertical first needs only one wide row at a time: each destination row is filtered
            // down its y taps at source width, then along x.
            scratch.resize(srcSamples);
            for (int y = from; y < to; ++y) {
                const auto yi = static_cast<std::size_t>(y);
                for (int k = 0; k < y_.count[yi]; ++k)
                    narrowRows[static_cast<std::size_t>(k)] = sourceRow(y_.first[yi] + k);
                Pass<Narrow, Wide>::vertical(narrowRows.data(), y_, yi, scratch.data(), srcSamples,
                                             accumulator);
                Pass<Wide, Narrow>::horizontal(scratch.data(), destinationRow(y), x_);
                finish(y);
            }
        }
    }

private:
    // The destination's rows through its base address, taken once before the threads start:
    // QImage::scanLine() may detach, which is not for several threads at once.
    std::uint8_t* destinationRow_(int y) const { return bits_ + stride_ * y; }

    // Called after each destination row is complete, since the clamp needs that row's final colour
    // and alpha.
    void finish(int y) const {
        if (premultiplied_)
            clampToAlpha(destinationRow_(y), destination_.width());
    }

    const QImage& source_;
    const QImage& destination_;
    std::uint8_t* bits_;
    qsizetype stride_;
    AxisWeights x_, y_;
    bool premultiplied_;
    bool horizontalFirst_ = false;
};

} // namespace

// Returns null for a null picture, an empty or disallowed size, or a failed conversion or
// allocation.
QImage resample(const QImage& image, QSize size, ResampleFilter filter,
                const ResampleOptions& options) {
    if (image.isNull() || size.isEmpty() || !sizeAllowed(size.width(), size.height()))
        return {};
    // Greyscale pictures are filtered as RGB32 and converted back to Grayscale8 at the end.
    const bool grey = image.format() == QImage::Format_Grayscale8;
    const QImage source = image.convertToFormat(image.hasAlphaChannel()
                                                    ? QImage::Format_ARGB32_Premultiplied
                                                    : QImage::Format_RGB32);
    QImage destination(size, source.format());
    if (source.isNull() || destination.isNull())
        return {};
    // When every pixel would take only itself, the result is a plain copy of the input in its own
    // format.
    if (size == source.size() &&
        axisWeights(source.width(), size.width(), filter).identity() &&
        axisWeights(source.height(), size.height(), filter).identity())
        return image.copy();

    const Resampler resampler(source, destination, filter);
    // Destination rows go out in bands of a fixed height, handed to whichever thread is free:
    // every row is computed the same way whatever thread takes it.
    constexpr int kBand = 32;
    const int bands = (size.height() + kBand - 1) / kBand;
    // Each worker number gets its own scratch and accumulator, so no buffer is written by two
    // threads.
    const int threads = std::min(parallelThreads(bands, options.threads), 64);
    const auto workers = static_cast<std::size_t>(threads);
    try {
        std::vector<std::vector<Wide>> scratch(workers);
        std::vector<std::vector<int>> accumulators(workers);
        parallelFor(bands, threads, [&](int band, int worker) {
            const auto w = static_cast<std::size_t>(worker);
            resampler.rows(band * kBand, std::min(size.height(), (band + 1) * kBand), scratch[w],
                           accumulators[w]);
            return true;
        });
    } catch (const std::bad_alloc&) {
        // A std::bad_alloc reaching here yields a null picture.
        return {};
    }
    if (grey)
        return destination.convertToFormat(QImage::Format_Grayscale8);
    // Premultiplied results go back to straight alpha only for an ARGB32 input; other inputs with
    // alpha are returned as premultiplied ARGB32.
    if (image.format() == QImage::Format_ARGB32)
        return destination.convertToFormat(QImage::Format_ARGB32); // as it came
    return destination;
}

} // namespace imaging
