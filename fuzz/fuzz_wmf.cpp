// Fuzz target: the WMF reader (libwmf's reading of the records, and the device written here
// that draws what it plays with QPainter). Any bytes are refused with an error or drawn at a
// bounded size; never a crash, never an unbounded allocation.
#include "imaging/codecs/MetafileCodec.h"
#include "imaging/codecs/MetafileSize.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Text needs Qt's fonts. The application is made for each input and ended after it, so
    // that Qt frees its font caches before a leak check.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_wmf";
    static char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const imaging::Decoded decoded = imaging::decodeWmf(bytes, imaging::DecodeOptions{});
    if (decoded.ok()) {
        if (decoded.image.width() > imaging::kMaxDrawnSide ||
            decoded.image.height() > imaging::kMaxDrawnSide)
            __builtin_trap();
    } else if (decoded.error.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
