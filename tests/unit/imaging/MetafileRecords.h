#pragma once

// Windows metafiles written record by record for the tests: a WMF's records with its objects
// numbered as they are created, closed into a plain or a placeable file.
#include "Pictures.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace metafiles {

// Colours as the files hold them (0x00BBGGRR).
inline constexpr std::uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000,
                               kWhite = 0xFFFFFF;

// Drawing text needs Qt's font database, which needs a QGuiApplication (offscreen in tests).
// The suite that starts it ends it: Qt frees its font caches with the application, before the
// leak checker looks at the process.
inline QGuiApplication*& ownApplication() {
    static QGuiApplication* application = nullptr;
    return application;
}
inline void startGuiApplication() {
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "lumeo_unit_tests";
    static char* argv[] = {name, nullptr};
    ownApplication() = new QGuiApplication(argc, argv);
}
inline void stopGuiApplication() {
    delete std::exchange(ownApplication(), nullptr);
}
// The suites that draw metafiles: the application for their whole run.
class WithApplication : public testing::Test {
protected:
    static void SetUpTestSuite() { startGuiApplication(); }
    static void TearDownTestSuite() { stopGuiApplication(); }
};

// The Aldus header of a placeable WMF: the frame `left, top, right, bottom` at `inch` units to
// the inch, and its checksum.
inline QByteArray placeableHeader(int left, int top, int right, int bottom, int inch) {
    pictures::Bytes p;
    p.u32(0x9AC6CDD7).u16(0).u16(left).u16(top).u16(right).u16(bottom).u16(inch).u32(0);
    int checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= static_cast<unsigned char>(p.data()[i]) |
                    (static_cast<unsigned char>(p.data()[i + 1]) << 8);
    return p.u16(checksum).data();
}

// A device-independent bitmap as a WMF record carries it: its header (40 bytes, or 12 for the
// OS/2 one), the palette, the pixels. `height` is negative for rows stored from the top.
struct Dib {
    std::int32_t width = 2, height = 2;
    int bits = 24;
    std::uint32_t compression = 0; // 0 none, 1 RLE8, 2 RLE4
    std::uint32_t colours = 0;     // the palette entries the header counts
    QByteArray palette{}, pixels{};
    std::uint32_t headerSize = 40;

    QByteArray bytes() const {
        pictures::Bytes b;
        b.u32(headerSize);
        if (headerSize == 12)
            b.u16(width).u16(height).u16(1).u16(bits);
        else
            b.u32(static_cast<std::uint32_t>(width))
                .u32(static_cast<std::uint32_t>(height))
                .u16(1)
                .u16(bits)
                .u32(compression)
                .u32(static_cast<std::uint32_t>(pixels.size()))
                .u32(0)
                .u32(0)
                .u32(colours)
                .u32(0);
        return b.data() + palette + pixels;
    }
};

class Wmf {
public:
    Wmf& mapMode(int mode) { return record(0x0103, {mode}); }
    Wmf& window(int x, int y, int width, int height) {
        return record(0x020B, {y, x}).record(0x020C, {height, width});
    }
    Wmf& viewportExtent(int width, int height) { return record(0x020E, {height, width}); }
    // Created and selected at once.
    Wmf& brush(std::uint32_t colour, int style = 0, int hatch = 0) {
        return record(0x02FC, {style, lo(colour), hi(colour), hatch}).select();
    }
    Wmf& pen(std::uint32_t colour, int width = 1, int style = 0) {
        return record(0x02FA, {style, width, 0, lo(colour), hi(colour)}).select();
    }
    Wmf& font(int height, const QByteArray& face, int charset) {
        QByteArray name = face + '\0';
        if (name.size() % 2 != 0)
            name += '\0';
        return record(0x02FB, {-height, 0, 0, 0, 400, 0, charset << 8, 0, 0}, name).select();
    }
    Wmf& textColour(std::uint32_t colour) { return record(0x0209, {lo(colour), hi(colour)}); }
    Wmf& transparentText() { return record(0x0102, {1}); }
    Wmf& text(int x, int y, const QByteArray& bytes) {
        QByteArray padded = bytes;
        if (padded.size() % 2 != 0)
            padded += '\0';
        return record(0x0521, {static_cast<int>(bytes.size())},
                      padded + pictures::Bytes().u16(y).u16(x).data());
    }
    Wmf& rectangle(int left, int top, int right, int bottom) {
        return record(0x041B, {bottom, right, top, left});
    }
    Wmf& ellipse(int left, int top, int right, int bottom) {
        return record(0x0418, {bottom, right, top, left});
    }
    // Arc (0x0817), Pie (0x081A) or Chord (0x0830) of the ellipse in the box, from the ray
    // through the start point to that through the end point.
    Wmf& arc(int function, int left, int top, int right, int bottom, QPoint start, QPoint end) {
        return record(function, {end.y(), end.x(), start.y(), start.x(), bottom, right, top, left});
    }
    Wmf& polyline(std::initializer_list<QPoint> points) {
        pictures::Bytes b;
        b.u16(static_cast<int>(points.size()));
        for (const QPoint& p : points)
            b.u16(p.x()).u16(p.y());
        return record(0x0325, {}, b);
    }
    // StretchDIBits of the whole of `dib`, `source` pixels, onto `left, top` for `width` x
    // `height` units.
    Wmf& stretchDib(int left, int top, int width, int height, QSize source, const QByteArray& dib) {
        QByteArray tail = dib;
        if (tail.size() % 2 != 0)
            tail += '\0';
        return record(
            0x0F43,
            {0x0020, 0x00CC, 0, source.height(), source.width(), 0, 0, height, width, top, left},
            tail);
    }
    Wmf& raw(int function, const QByteArray& parameters) {
        return record(function, {}, parameters);
    }

    QByteArray plain() const { return header() + records_.data() + end(); }
    // With the Aldus header of the frame `left, top, right, bottom` at `inch` units to the inch.
    QByteArray placeable(int left, int top, int right, int bottom, int inch) const {
        return placeableHeader(left, top, right, bottom, inch) + plain();
    }

private:
    static int lo(std::uint32_t colour) { return static_cast<int>(colour & 0xFFFF); }
    static int hi(std::uint32_t colour) { return static_cast<int>(colour >> 16); }

    Wmf& record(int function, std::initializer_list<int> words, const QByteArray& tail = {}) {
        const auto size = static_cast<std::uint32_t>(3 + words.size() + tail.size() / 2);
        records_.u32(size).u16(function);
        for (int w : words)
            records_.u16(w);
        records_.raw(tail);
        return *this;
    }
    Wmf& select() { return record(0x012D, {objects_++}); }
    static QByteArray end() { return pictures::Bytes().u32(3).u16(0); }
    QByteArray header() const {
        const auto words =
            static_cast<std::uint32_t>(9 + (records_.data().size() + end().size()) / 2);
        return pictures::Bytes().u16(1).u16(9).u16(0x0300).u32(words).u16(objects_).u32(64).u16(0);
    }

    pictures::Bytes records_;
    int objects_ = 0;
};

// An EMF of `bounds` device units and a frame of `frame` hundredths of a millimetre, filling
// each rectangle (from its left, top to its right, bottom corner) with a solid red brush.
inline QByteArray redEmf(QSize bounds, QSize frame, const QList<QRect>& rectangles) {
    pictures::Bytes records;
    records.u32(39).u32(24).u32(1).u32(0).u32(kRed).u32(0); // brush 1: solid red
    records.u32(37).u32(12).u32(1);                         // select it
    for (const QRect& r : rectangles)
        records.u32(43)
            .u32(24)
            .u32(r.left())
            .u32(r.top())
            .u32(r.left() + r.width())
            .u32(r.top() + r.height());
    records.u32(14).u32(20).u32(0).u32(16).u32(20); // end
    const auto total = static_cast<std::uint32_t>(88 + records.data().size());
    pictures::Bytes header;
    header.u32(1).u32(88).u32(0).u32(0).u32(bounds.width()).u32(bounds.height());
    header.u32(0).u32(0).u32(frame.width()).u32(frame.height());
    header.u32(0x464D4520)
        .u32(0x10000)
        .u32(total)
        .u32(static_cast<std::uint32_t>(rectangles.size() + 3));
    header.u16(2).u16(0);
    header.u32(0).u32(0).u32(0).u32(1920).u32(1080).u32(508).u32(286);
    return header.raw(records);
}

} // namespace metafiles
