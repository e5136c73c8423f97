// Resampling: the size rules, each filter's weights, the properties every result must have
// (flat stays flat, no colour from transparent pixels, same result on any number of threads),
// and the accuracy against ImageMagick's resize on a generated photograph-like picture.
#include "Pictures.h"

#include "imaging/Resample.h"
#include "imaging/SizeRules.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using imaging::ResampleFilter;

namespace {

// The filters are listed in the order of their indexes, None being 0 and Mitchell 6, as
// NamesAndIndexes expects.
constexpr ResampleFilter kAllFilters[] = {
    ResampleFilter::None,     ResampleFilter::Triangle, ResampleFilter::Hermite,
    ResampleFilter::Bell,     ResampleFilter::BSpline,  ResampleFilter::Lanczos3,
    ResampleFilter::Mitchell,
};

// A side below 1 follows the picture's ratio from the other side. For example 1600x1200 at height
// 100 gives 1600 * 100 / 1200 = 133.3, truncated to 133.
TEST(SizeRules, FollowRatio) {
    struct Case {
        QSize picture;
        int width, height;
        QSize expected;
    };
    const Case cases[] = {
        {{1600, 1200}, -1, 100, {133, 100}},  // truncated, not rounded
        {{1600, 1200}, 0, 100, {133, 100}},   // below 1 follows too
        {{1600, 1200}, 160, -1, {160, 120}},
        {{1200, 1600}, 100, -1, {100, 133}},
        {{1600, 1200}, -1, -1, {1600, 1200}}, // both following: no change
        {{1600, 1200}, 300, 200, {300, 200}}, // both given: as given
        {{1600, 10}, 100, -1, {100, 1}},      // never below one pixel
        {{7, 3}, -1, 65535, {152915, 65535}}, // no overflow on the way
    };
    for (const Case& c : cases)
        EXPECT_EQ(imaging::followRatio(c.picture, c.width, c.height), c.expected)
            << c.picture.width() << "x" << c.picture.height() << " to " << c.width << "x"
            << c.height;
}

// The height is kept and the width is a whole number of shape units. 104 / 9 = 11.6 rounds to 12
// units, so 192 wide. The width of 999 appears in no expected size.
TEST(SizeRules, Shapes) {
    struct Case {
        int height, wide, classic;
    };
    const Case cases[] = {
        {100, 176, 132},   // 11.1 -> 11, 33.3 -> 33
        {1200, 2128, 1600}, // 133.3 -> 133, 400
        {1080, 1920, 1440},
        {104, 192, 140},   // 11.6 -> 12, 34.7 -> 35
        {1, 16, 4},        // at least one unit of the shape
    };
    for (const Case& c : cases) {
        EXPECT_EQ(imaging::shapeSize({999, c.height}, imaging::Shape::Wide16x9),
                  QSize(c.wide, c.height));
        EXPECT_EQ(imaging::shapeSize({999, c.height}, imaging::Shape::Classic4x3),
                  QSize(c.classic, c.height));
    }
}

// Each case is numerator, denominator and the expected quotient rounded to nearest with ties to
// even. 5/2 = 2.5 gives 2, 7/2 = 3.5 gives 4, and 11/4 = 2.75 gives 3.
TEST(SizeRules, RoundHalfEven) {
    const long long cases[][3] = {{5, 2, 2}, {7, 2, 4}, {3, 2, 2}, {1, 2, 0}, {10, 4, 2},
                                  {14, 4, 4}, {11, 4, 3}, {9, 4, 2}, {0, 9, 0}, {100, 9, 11}};
    for (const auto& c : cases)
        EXPECT_EQ(imaging::roundHalfEven(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

// Names ignore case and accept the digits 0 to 6 and aliases such as "b-spline" and "Lanczos".
// Unknown text, out-of-range digits and the empty string give no filter, counted here as -1.
TEST(Filters, NamesAndIndexes) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0},        {"6", 6},        {"none", 0},   {"Triangle", 1},
        {"HERMITE", 2},  {"bell", 3},     {"b-spline", 4}, {"bspline", 4},
        {"lanczos3", 5}, {"Lanczos", 5},  {"mitchell", 6}, {"7", -1},
        {"-1", -1},      {"cubic", -1},   {"", -1},
    };
    for (const auto& [text, index] : cases) {
        const auto filter = imaging::resampleFilterFrom(QString::fromLatin1(text));
        EXPECT_EQ(filter ? static_cast<int>(*filter) : -1, index) << text;
    }
    // Every filter's own name reads back as that filter.
    for (const ResampleFilter f : kAllFilters)
        EXPECT_EQ(imaging::resampleFilterFrom(imaging::resampleFilterName(f)), f);
}

// Each filter is zero at its support and exactly symmetric. Hermite at 0.25 is 2(0.25)^3 -
// 3(0.25)^2 + 1 = 0.03125 - 0.1875 + 1 = 0.84375.
TEST(Filters, ValuesAndSupports) {
    struct Case {
        ResampleFilter filter;
        double support;
        std::vector<std::pair<double, double>> values; // x, value
    };
    const Case cases[] = {
        {ResampleFilter::None, 0.5, {{0, 1}, {0.4, 1}, {0.6, 0}}},
        {ResampleFilter::Triangle, 1, {{0, 1}, {0.5, 0.5}, {-0.25, 0.75}, {1, 0}}},
        {ResampleFilter::Hermite, 1, {{0, 1}, {0.5, 0.5}, {0.25, 0.84375}, {1, 0}}},
        {ResampleFilter::Bell, 1.5, {{0, 0.75}, {0.5, 0.5}, {1, 0.125}, {1.5, 0}}},
        {ResampleFilter::BSpline, 2, {{0, 2.0 / 3}, {0.5, 2.875 / 6}, {1, 1.0 / 6}, {2, 0}}},
        {ResampleFilter::Lanczos3, 3, {{0, 1}, {0.5, 0.6079271}, {1, 0}, {1.5, -0.1350949}, {3, 0}}},
        {ResampleFilter::Mitchell, 2, {{0, 8.0 / 9}, {1, 1.0 / 18}, {1.5, -0.0347222}, {2, 0}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(imaging::filterSupport(c.filter), c.support);
        for (const auto& [x, value] : c.values) {
            EXPECT_NEAR(imaging::filterValue(c.filter, x), value, 1e-6)
                << imaging::resampleFilterName(c.filter).toStdString() << " at " << x;
            EXPECT_EQ(imaging::filterValue(c.filter, x), imaging::filterValue(c.filter, -x));
        }
    }
}

TEST(Filters, AxisWeightTables) {
    struct Case {
        int source, destination;
        ResampleFilter filter;
        std::vector<int> first;
        std::vector<std::vector<double>> weights;
    };
    const Case cases[] = {
        // Enlargement: the filter at its own width.
        {2, 4, ResampleFilter::Triangle, {0, 0, 0, 1}, {{1}, {0.75, 0.25}, {0.25, 0.75}, {1}}},
        // Reduction by 2: the filter stretched twice as wide, so every source pixel counts.
        {4, 2, ResampleFilter::Triangle, {0, 1}, {{3. / 7, 3. / 7, 1. / 7}, {1. / 7, 3. / 7, 3. / 7}}},
        // Nearest: the source pixel under each destination pixel's centre.
        {7, 3, ResampleFilter::None, {1, 3, 5}, {{1}, {1}, {1}}},
        {3, 7, ResampleFilter::None, {0, 0, 1, 1, 1, 2, 2}, {{1}, {1}, {1}, {1}, {1}, {1}, {1}}},
        // The B-spline blurs even at scale 1: 1/6, 4/6, 1/6.
        // At the edges the weights that remain are normalised: 4/5, 1/5.
        {3, 3, ResampleFilter::BSpline, {0, 0, 1}, {{0.8, 0.2}, {1. / 6, 4. / 6, 1. / 6}, {0.2, 0.8}}},
    };
    for (const Case& c : cases) {
        std::vector<int> first;
        const auto weights = imaging::axisWeightsExact(c.source, c.destination, c.filter, &first);
        EXPECT_EQ(first, c.first) << c.source << " to " << c.destination;
        ASSERT_EQ(weights.size(), c.weights.size());
        for (std::size_t i = 0; i < weights.size(); ++i) {
            ASSERT_EQ(weights[i].size(), c.weights[i].size()) << "pixel " << i;
            for (std::size_t k = 0; k < weights[i].size(); ++k)
                EXPECT_NEAR(weights[i][k], c.weights[i][k], 1e-12) << "pixel " << i << " tap " << k;
        }
    }
}

// The integer weights of each destination pixel must sum to exactly 1 << kWeightBits, and every
// tap must lie inside the source. On reductions every source pixel must be used by some tap,
// except with None, which picks a single pixel.
TEST(Filters, FixedPointWeightsKeepTheirSumAndCoverTheSource) {
    const std::pair<int, int> sizes[] = {{100, 100}, {100, 37}, {37, 100}, {6000, 160}, {5, 1}, {1, 9}};
    for (const ResampleFilter f : kAllFilters)
        for (const auto& [source, destination] : sizes) {
            const imaging::AxisWeights w = imaging::axisWeights(source, destination, f);
            std::vector<char> used(static_cast<std::size_t>(source), 0);
            for (int i = 0; i < destination; ++i) {
                int sum = 0;
                for (int k = 0; k < w.count[i]; ++k) {
                    // weight is one flat array with taps slots per destination pixel, of which
                    // count[i] are used.
                    sum += w.weight[static_cast<std::size_t>(i * w.taps + k)];
                    ASSERT_LT(w.first[i] + k, source);
                    used[static_cast<std::size_t>(w.first[i] + k)] = 1;
                }
                EXPECT_EQ(sum, 1 << imaging::AxisWeights::kWeightBits);
                EXPECT_GE(w.first[i], 0);
            }
            if (f != ResampleFilter::None && source > destination) {
                EXPECT_EQ(std::count(used.begin(), used.end(), 0), 0)
                    << imaging::resampleFilterName(f).toStdString() << " " << source << " to "
                    << destination << ": a source pixel is left out";
            }
        }
}

// Only filters worth 1 at 0 and 0 at every other integer leave a picture unchanged at equal size.
// Bell (0.75), BSpline (2/3) and Mitchell (8/9) blur instead.
TEST(Filters, OnlyTheInterpolatingFiltersAreExactAtScaleOne) {
    for (const ResampleFilter f : kAllFilters) {
        const bool interpolating = f == ResampleFilter::None || f == ResampleFilter::Triangle ||
                                   f == ResampleFilter::Hermite || f == ResampleFilter::Lanczos3;
        EXPECT_EQ(imaging::axisWeights(50, 50, f).identity(), interpolating)
            << imaging::resampleFilterName(f).toStdString();
    }
}

QImage flat(QSize size, QRgb colour, QImage::Format format) {
    QImage image(size, format);
    image.fill(QColor::fromRgba(colour));
    return image;
}

// With weights summing to one, a constant colour survives both reduction and enlargement for every
// filter.
TEST(Resample, EveryFilterKeepsAFlatAreaFlat) {
    const QSize targets[] = {{13, 7}, {80, 51}, {40, 25}, {3, 1}};
    for (const ResampleFilter f : kAllFilters)
        for (const QSize target : targets) {
            const QImage source = flat({40, 25}, qRgb(200, 17, 93), QImage::Format_RGB32);
            const QImage result = imaging::resample(source, target, f);
            EXPECT_TRUE(pictures::samePixels(result, flat(target, qRgb(200, 17, 93), QImage::Format_RGB32)))
                << imaging::resampleFilterName(f).toStdString();
        }
}

// A visible pixel of the result may take colour only from the opaque red half, so it must have
// full red and no green. Pixels of zero alpha are skipped, since their colour is not seen.
TEST(Resample, TransparentPixelsLendNoColour) {
    // Opaque red on the left, fully transparent green on the right.
    QImage source(32, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x)
            source.setPixel(x, y, x < 16 ? qRgba(255, 0, 0, 255) : qRgba(0, 255, 0, 0));
    for (const ResampleFilter f : kAllFilters)
        for (const QSize target : {QSize(11, 3), QSize(77, 19)}) {
            const QImage result = imaging::resample(source, target, f);
            ASSERT_FALSE(result.isNull());
            EXPECT_EQ(result.format(), QImage::Format_ARGB32);
            for (int y = 0; y < result.height(); ++y)
                for (int x = 0; x < result.width(); ++x) {
                    const QRgb p = result.pixel(x, y);
                    if (qAlpha(p) == 0)
                        continue;
                    EXPECT_EQ(qGreen(p), 0) << imaging::resampleFilterName(f).toStdString()
                                            << " at " << x << "," << y;
                    EXPECT_EQ(qRed(p), 255) << imaging::resampleFilterName(f).toStdString();
                }
        }
}

// The fourth argument sets the thread count. Results are compared with QImage equality, so one
// differing bit fails, whether the picture grows or shrinks.
TEST(Resample, SameResultOnAnyNumberOfThreads) {
    const QImage source = pictures::pattern(QImage::Format_ARGB32, 150, 211);
    const QSize targets[] = {{61, 97}, {301, 233}, {150, 40}};
    for (const ResampleFilter f : kAllFilters)
        for (const QSize target : targets) {
            const QImage one = imaging::resample(source, target, f, {1});
            for (const int threads : {2, 3, 8})
                EXPECT_EQ(one, imaging::resample(source, target, f, {threads}))
                    << imaging::resampleFilterName(f).toStdString() << " on " << threads;
        }
}

// Grey stays grey. Indexed at scale 1 with None keeps its colours, and Mono is accepted. Zero,
// negative and too-large sizes, and a null source, all give a null picture.
TEST(Resample, FormatsAndRefusals) {
    const QImage grey = pictures::pattern(QImage::Format_Grayscale8, 20, 10);
    EXPECT_EQ(imaging::resample(grey, {7, 4}, ResampleFilter::Mitchell).format(),
              QImage::Format_Grayscale8);
    const QImage indexed = pictures::pattern(QImage::Format_Indexed8, 20, 10);
    const QImage fromIndexed = imaging::resample(indexed, {20, 10}, ResampleFilter::None);
    EXPECT_TRUE(pictures::samePixels(fromIndexed, indexed)); // scale 1, nearest: the same colours
    EXPECT_FALSE(imaging::resample(pictures::pattern(QImage::Format_Mono), {9, 9},
                                   ResampleFilter::Bell).isNull());
    EXPECT_TRUE(imaging::resample(grey, {0, 4}, ResampleFilter::Triangle).isNull());
    EXPECT_TRUE(imaging::resample(grey, {-3, 4}, ResampleFilter::Triangle).isNull());
    EXPECT_TRUE(imaging::resample(grey, {70000, 4}, ResampleFilter::Triangle).isNull());
    EXPECT_TRUE(imaging::resample(QImage(), {4, 4}, ResampleFilter::Triangle).isNull());
}

// A picture with what photographs have: smooth gradients, edges, fine texture and noise.
QImage photographLike(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // The seed is fixed, so every run draws the same picture.
    std::uint32_t seed = 12345;
    auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The top four bits give 0 to 15, so the noise spans -8 to 7.
        return static_cast<int>(seed >> 28) - 8;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The sky is a smooth gradient between 70 and 230. The hill's edge is a sine wave, and
            // the texture adds up to ±25 on the hill.
            const double sky = 150 + 80 * std::sin(x * 0.021) * std::cos(y * 0.033);
            const bool hill = y > height / 2 + 20 * std::sin(x * 0.05);
            const double texture = 25 * std::sin(x * 0.9 + y * 0.4) * std::sin(y * 0.7);
            const int r = static_cast<int>(hill ? 60 + texture : sky * 0.6) + noise();
            const int g = static_cast<int>(hill ? 120 + texture : sky * 0.8) + noise();
            const int b = static_cast<int>(hill ? 40 + texture / 2 : sky) + noise();
            image.setPixel(x, y, qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255),
                                      std::clamp(b, 0, 255)));
        }
    return image;
}

// The mean absolute difference per RGB channel, ignoring alpha. Both pictures must be the same
// size, which the caller asserts first.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage pa = a.convertToFormat(QImage::Format_RGB32);
    const QImage pb = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int y = 0; y < pa.height(); ++y)
        for (int x = 0; x < pa.width(); ++x) {
            const QRgb p = pa.pixel(x, y), q = pb.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    return total / (3.0 * pa.width() * pa.height());
}

TEST(Resample, MatchesImageMagickWithinOneLevelOnAverage) {
    const char* convert = "/usr/bin/convert"; // ImageMagick, installed by scripts/deps.sh
    ASSERT_TRUE(QFileInfo::exists(QString::fromLatin1(convert))) << "ImageMagick is missing";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QImage source = photographLike(240, 160);
    const QString sourcePath = folder.filePath(QStringLiteral("source.png"));
    ASSERT_TRUE(source.save(sourcePath));
    // Each filter is paired with ImageMagick's name for the same filter.
    const std::pair<ResampleFilter, const char*> names[] = {
        {ResampleFilter::None, "Point"},        {ResampleFilter::Triangle, "Triangle"},
        {ResampleFilter::Hermite, "Hermite"},   {ResampleFilter::Bell, "Quadratic"},
        {ResampleFilter::BSpline, "Spline"},    {ResampleFilter::Lanczos3, "Lanczos"},
        {ResampleFilter::Mitchell, "Mitchell"},
    };
    for (const auto& [filter, name] : names)
        for (const QSize target : {QSize(97, 61), QSize(331, 223)}) {
            // The file name holds the filter and the width, so every output is its own file.
            const QString theirs = folder.filePath(QStringLiteral("%1-%2.png").arg(name).arg(target.width()));
            // The trailing "!" makes ImageMagick resize to exactly this size, ignoring the ratio,
            // as imaging::resample does.
            const QString size = QStringLiteral("%1x%2!").arg(target.width()).arg(target.height());
            ASSERT_EQ(
                pictures::runConvert(folder.path(),
                                     {sourcePath, QStringLiteral("-filter"),
                                      QString::fromLatin1(name), QStringLiteral("-resize"), size,
                                      QStringLiteral("-depth"), QStringLiteral("8"), theirs}),
                0);
            const QImage reference(theirs);
            const QImage ours = imaging::resample(source, target, filter);
            ASSERT_EQ(reference.size(), target);
            ASSERT_EQ(ours.size(), target);
            EXPECT_LE(meanDifference(ours, reference), 1.0) << name << " to " << size.toStdString();
        }
}

} // namespace
