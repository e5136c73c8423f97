#pragma once

#include "../Limits.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace imaging {

// Called with the percentage done; returning false asks the decoder or encoder to stop.
using ProgressCallback = std::function<bool(int percent)>;

struct DecodeOptions {
    // When valid, the decoder may return a smaller picture that still covers this size once
    // fitted (JPEG uses it to decode at a reduced DCT scale); others ignore it.
    QSize targetSize;
    ProgressCallback progress;
    // The bytes this decode may take (see Limits.h): a file that would need more is refused
    // before anything large is allocated.
    std::int64_t memoryBudget = kOpenBudget;
    // How the stored raster is seen (the values of Orientation.h). The JPEG and PNG decoders,
    // whose files carry it, place each row straight where it belongs upright, so that a picture
    // stored sideways is never held twice; the other decoders ignore it. `targetSize` is that
    // of the stored raster.
    int orientation = 1;
};

// The result of one decoder: a picture, or the reason there is none.
struct Decoded {
    QImage image;
    QString error;
    bool cancelled = false;

    bool ok() const { return error.isEmpty() && !image.isNull(); }
    static Decoded failure(const QString& why) { return {QImage(), why, false}; }
    static Decoded cancel() { return {QImage(), QStringLiteral("cancelled"), true}; }
    static Decoded beyondLimits(qint64 width, qint64 height) {
        return failure(QStringLiteral("declared size %1 x %2 is beyond the limits").arg(width).arg(height));
    }
    static Decoded overBudget(std::int64_t needed, std::int64_t budget) {
        const auto megabytes = [](std::int64_t bytes) { return (bytes + (1 << 20) - 1) >> 20; };
        return failure(QStringLiteral("the picture would need %1 MB, more than the %2 MB allowed")
                           .arg(megabytes(needed))
                           .arg(budget >> 20));
    }
};

// The bytes of a picture of `width` x `height` pixels in `format`.
inline std::int64_t pictureBytes(std::int64_t width, std::int64_t height, QImage::Format format) {
    return pictureBytes(width, height,
                        static_cast<int>(QImage::toPixelFormat(format).bitsPerPixel()));
}

// Why a picture of `width` x `height` pixels in `format` may not be decoded: beyond the size
// limits, or over the memory budget once the `extra` bytes that the decoder needs besides the
// picture are counted. Nothing when it may.
inline std::optional<Decoded> sizeRefusal(std::int64_t width, std::int64_t height,
                                          QImage::Format format, const DecodeOptions& options,
                                          std::int64_t extra = 0) {
    if (!sizeAllowed(width, height))
        return Decoded::beyondLimits(width, height);
    const std::int64_t needed = pictureBytes(width, height, format) + extra;
    if (needed > options.memoryBudget)
        return Decoded::overBudget(needed, options.memoryBudget);
    return std::nullopt;
}

// Turns "rows done out of total" into percent calls, only when the percentage changes.
class ProgressSteps {
public:
    explicit ProgressSteps(const ProgressCallback& callback) : callback_(callback) {}

    // False when the caller asked to stop.
    bool report(std::int64_t done, std::int64_t total) {
        if (!callback_)
            return true;
        const int percent = total > 0 ? static_cast<int>(done * 100 / total) : 100;
        if (percent == last_)
            return true;
        last_ = percent;
        return callback_(percent);
    }

private:
    const ProgressCallback& callback_;
    int last_ = -1;
};

} // namespace imaging
