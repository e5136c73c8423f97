#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace imaging {

// The resampling filters, by the index under which the program lists them.
enum class ResampleFilter {
    None = 0,     // nearest neighbour
    Triangle = 1, // linear, support 1
    Hermite = 2,  // cubic with B = C = 0, support 1
    Bell = 3,     // the quadratic, support 1.5
    BSpline = 4,  // cubic B-spline, support 2
    Lanczos3 = 5, // sinc windowed by sinc, support 3
    Mitchell = 6, // cubic with B = C = 1/3, support 2
};

inline constexpr int kResampleFilterCount = 7;

// The filter of an index 0 to 6, or of a name ("none", "triangle", "hermite", "bell",
// "bspline" or "b-spline", "lanczos3" or "lanczos", "mitchell", case ignored); nothing else.
std::optional<ResampleFilter> resampleFilterFrom(const QString& indexOrName);

// The filter's own name in lower case, as accepted above.
QString resampleFilterName(ResampleFilter filter);

// How far the filter reaches on either side of a sample, in source pixels at scale 1.
double filterSupport(ResampleFilter filter);

// The filter's value at distance x (in source pixels at scale 1). None is a box of width 1.
double filterValue(ResampleFilter filter, double x);

// The contributions of the source pixels to each destination pixel along one axis, computed
// once per row or column size. Destination pixel i covers source coordinate (i + 0.5) * s,
// s = source / destination; when reducing, the filter is stretched by s so that every source
// pixel counts. Weights are fixed point with kWeightBits fraction bits and add up to exactly
// 1 << kWeightBits for every destination pixel.
struct AxisWeights {
    static constexpr int kWeightBits = 14;
    int taps = 0;                     // entries per destination pixel (the widest reach)
    std::vector<int> first;           // first source pixel of each destination pixel
    std::vector<int> count;           // how many source pixels it uses, at most `taps`
    std::vector<std::int16_t> weight; // taps entries per destination pixel, unused ones 0

    // True when every destination pixel is exactly its own source pixel.
    bool identity() const;
};

// The weights of one axis, and the same before rounding to fixed point (normalised to sum 1),
// for the tests and for anyone who wants to see them.
AxisWeights axisWeights(int sourceSize, int destinationSize, ResampleFilter filter);
std::vector<std::vector<double>> axisWeightsExact(int sourceSize, int destinationSize,
                                                  ResampleFilter filter, std::vector<int>* first);

struct ResampleOptions {
    // Threads to use; 0 means one per core. The result never depends on it.
    int threads = 0;
};

// `image` resampled to `size` with `filter`. Separable: one pass along each axis with weights
// computed once, 8 bits per channel with a 14-bit intermediate. A picture with an alpha channel
// is filtered premultiplied, so that the colour of transparent pixels does not bleed into
// their neighbours. Grey and straight ARGB32 pictures keep their format, other pictures with
// alpha come back premultiplied, paletted and 1-bit pictures as 32-bit RGB. A null picture comes back when the size is empty or beyond the engine's limits, or when
// memory runs out.
QImage resample(const QImage& image, QSize size, ResampleFilter filter,
                const ResampleOptions& options = {});

} // namespace imaging
