#include "FrequencyFilter.h"

#include "ParallelFor.h"
#include "PixelBands.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace imaging {

namespace {

// FFTW's planner is not thread-safe; executing a plan on arrays of one's own is.
std::mutex plannerMutex;

struct FftwFree {
    void operator()(void* p) const { fftw_free(p); }
};
template <class T> using FftwArray = std::unique_ptr<T[], FftwFree>;

struct Plans {
    fftw_plan forward = nullptr, backward = nullptr;
    ~Plans() {
        const std::lock_guard lock(plannerMutex);
        if (forward)
            fftw_destroy_plan(forward);
        if (backward)
            fftw_destroy_plan(backward);
    }
};

// Whether frequency (u, v) of a w x h transform (v along the half-length last axis) is kept.
bool kept(int u, int v, int w, int h, double low, double high) {
    const double fy = (u <= h / 2 ? u : u - h) / static_cast<double>(h);
    const double fx = v / static_cast<double>(w);
    const double r = std::hypot(fx, fy) / std::sqrt(0.5); // 1 at the corner frequency
    return r >= low - 1e-12 && r <= high + 1e-12;
}

} // namespace

QImage frequencyFilter(const QImage& image, int lowPercent, int highPercent) {
    QImage result = processingCopy(image);
    if (result.isNull())
        return {};
    result.detach();
    const int w = result.width(), h = result.height(), half = w / 2 + 1;
    const auto pixels = static_cast<std::size_t>(w) * h;
    // In place: each row of reals padded to the half spectrum's complex numbers, so that one
    // buffer per thread holds a channel and its transform (a 24-megapixel channel: 190 MB).
    const auto pitch = static_cast<std::size_t>(2 * half); // doubles per row
    const double low = std::clamp(lowPercent, 0, 100) / 100.0,
                 high = std::clamp(highPercent, 0, 100) / 100.0;
    std::uint8_t* bits = result.bits();
    const qsizetype stride = result.bytesPerLine();
    const int threads = parallelThreads(3, 0);
    std::vector<FftwArray<double>> buffers(threads);
    Plans plans;
    for (int t = 0; t < threads; ++t) {
        buffers[t].reset(static_cast<double*>(fftw_malloc(sizeof(double) * pitch * h)));
        if (!buffers[t])
            return {};
    }
    {
        const std::lock_guard lock(plannerMutex);
        double* real = buffers[0].get();
        auto* freq = reinterpret_cast<fftw_complex*>(real);
        plans.forward = fftw_plan_dft_r2c_2d(h, w, real, freq, FFTW_ESTIMATE);
        plans.backward = fftw_plan_dft_c2r_2d(h, w, freq, real, FFTW_ESTIMATE);
    }
    if (!plans.forward || !plans.backward)
        return {};
    // One channel per piece of work, each reading and writing its own byte of the pixels.
    parallelFor(3, threads, [&](int channel, int worker) {
        const int shift = 16 - 8 * channel; // red, green, blue within a QRgb
        const int offset = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? shift / 8 : 3 - shift / 8;
        double* real = buffers[worker].get();
        auto* freq = reinterpret_cast<fftw_complex*>(real);
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* row = bits + stride * y + offset;
            for (int x = 0; x < w; ++x)
                real[pitch * y + x] = row[4 * x];
        }
        fftw_execute_dft_r2c(plans.forward, real, freq);
        for (int u = 0; u < h; ++u)
            for (int v = 0; v < half; ++v)
                if (!kept(u, v, w, h, low, high)) {
                    freq[static_cast<std::size_t>(u) * half + v][0] = 0;
                    freq[static_cast<std::size_t>(u) * half + v][1] = 0;
                }
        fftw_execute_dft_c2r(plans.backward, freq, real);
        const double scale = 1.0 / static_cast<double>(pixels); // FFTW does not normalise
        for (int y = 0; y < h; ++y) {
            std::uint8_t* row = bits + stride * y + offset;
            for (int x = 0; x < w; ++x) {
                const long v = std::lround(real[pitch * y + x] * scale);
                row[4 * x] = static_cast<std::uint8_t>(std::clamp(v, 0L, 255L));
            }
        }
        return true;
    });
    return result;
}

} // namespace imaging
