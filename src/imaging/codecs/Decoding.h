#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

namespace imaging {

// Called with the percentage done; returning false asks the decoder or encoder to stop.
using ProgressCallback = std::function<bool(int percent)>;

struct DecodeOptions {
    // When valid, the decoder may return a smaller picture that still covers this size once
    // fitted (JPEG uses it to decode at a reduced DCT scale); others ignore it.
    QSize targetSize;
    ProgressCallback progress;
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
};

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
