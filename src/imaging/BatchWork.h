#pragma once

#include "Resample.h"
#include "SaveParameters.h"
#include "SizeRules.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace imaging {

// One picture of a batch, from its file to its output: the converter, the miniature generator
// and lumeo-cli run the same code. `loaded`, when given, sees the picture once decoded (on the
// calling thread), for a preview. Each returns an empty text, or what failed, naming the file.
// The output takes what its format can hold of the source's metadata; when that cannot be
// done it is written without, and `notCarried`, when given, says why, naming the source.

// Loads `source` and writes it to `target` in the format of its extension.
QString convertFile(const QString& source, const QString& target, const SaveParameters& parameters,
                    const std::function<void(const QImage&)>& loaded = {}, QString* notCarried = nullptr);

// The size of a miniature: free sides (below 1: follows the other through the picture's
// ratio) or one of the fixed shapes, which keep the height.
struct MiniatureSize {
    int width = -1;
    int height = -1;
    std::optional<Shape> shape;

    QSize targetFor(QSize picture) const {
        return shape ? shapeSize(picture, *shape) : followRatio(picture, width, height);
    }
};

// Loads `source`, resamples it to the size `size` gives it with `filter` on `threads` threads
// (0: one per core) and writes it to `target`. A JPEG is decoded at a reduced scale when the
// miniature is at most half the picture on both sides; that scale still covers the miniature,
// so the filter only ever reduces.
QString writeMiniature(const QString& source, const QString& target, const MiniatureSize& size,
                       ResampleFilter filter, const SaveParameters& parameters, int threads,
                       std::int64_t memoryBudget, const std::function<void(const QImage&)>& loaded = {},
                       QString* notCarried = nullptr);

} // namespace imaging
