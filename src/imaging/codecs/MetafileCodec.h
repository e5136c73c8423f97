#pragma once

#include "Decoding.h"

#include <QByteArrayView>

namespace imaging {

// Windows metafiles, drawn at their own size: WMF through libwmf, EMF through libemf2svg, each
// turned into SVG and drawn by Qt SVG onto a transparent picture. They are shown, never
// edited. Drawing text needs Qt's font database, so a QGuiApplication must exist.
Decoded decodeWmf(QByteArrayView data, const DecodeOptions& options);
Decoded decodeEmf(QByteArrayView data, const DecodeOptions& options);

} // namespace imaging
