#pragma once

#include "Decoding.h"

#include <QByteArrayView>

#include <chrono>

namespace imaging {

// Windows metafiles, drawn onto a transparent picture at their own size, or smaller when that
// is beyond kMaxDrawnSide pixels or the memory budget (MetafileSize.h): WMF read by libwmf and
// drawn with QPainter (WmfPainter.h), EMF turned into SVG by libemf2svg and drawn by Qt SVG.
// They are shown, never edited. Drawing text needs Qt's font database, so a QGuiApplication
// must exist.
Decoded decodeWmf(QByteArrayView data, const DecodeOptions& options);
//
// A drawing must answer within a second or two: libemf2svg runs in a child process killed after
// `deadline`, and a drawing whose SVG is too large for Qt to draw in that time is refused.
inline constexpr std::chrono::milliseconds kEmfDeadline{2000};
inline constexpr qsizetype kMaxDrawingBytes = 12 << 20;
Decoded decodeEmf(QByteArrayView data, const DecodeOptions& options,
                  std::chrono::milliseconds deadline = kEmfDeadline);

} // namespace imaging
