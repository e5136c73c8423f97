#pragma once

#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include <libwmf/api.h>

#include <cstdint>

class QPainter;

namespace imaging {

// A drawing device for libwmf that draws with QPainter: libwmf reads the records, keeps the
// device context (objects, map mode, window and viewport, clipping) and hands each shape,
// text and bitmap over in its own device units; this device draws them onto the picture.
//
// Given to wmf_api_create as its `function`.
void wmfPainterDevice(wmfAPI* api);

// Where wmf_play draws: `painter`, through `toPicture` from libwmf's device units (those of
// wmf_scan's bounding box) to the picture's pixels. The caller keeps it while libwmf plays.
struct WmfCanvas {
    QPainter* painter = nullptr;
    QTransform toPicture;
    QPainterPath clip; // the clipping region in device units; empty when nothing is clipped
    // What libwmf may still allocate for the bitmaps it reads; a bitmap beyond it is not read.
    std::int64_t bitmapBytes = 0;
    // The pattern brush's bitmap last made into a tile, and that tile: a brush is used for
    // every shape it fills, and a tile costs a call into libwmf for each of its pixels.
    const void* tileOf = nullptr;
    QImage tile;
};
void setWmfCanvas(wmfAPI* api, WmfCanvas* canvas);

} // namespace imaging
