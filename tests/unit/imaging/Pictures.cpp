/*
 * Builds small test pictures and compares them. pattern draws deterministic pixels in the
 * requested format. samePixels and largestDifference convert both pictures to premultiplied ARGB
 * and compare them channel by channel, and describe prints pixels for failure messages. Bytes
 * assembles file contents little-endian through chained calls, and writeFile stores them in a test
 * folder. readByImageMagick goes through runConvert, which starts /usr/bin/convert with only PATH
 * set and folder-relative arguments, so the reference read depends neither on the test's
 * environment nor on where the tree lies.
 */
#include "Pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace pictures {

// The ARGB32 colour picture is always built, though only the colour formats use it. At x=1, y=2
// its red is (7 + 6) & 0xFF = 13.
QImage pattern(QImage::Format format, int width, int height) {
    QImage colour(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            colour.setPixel(x, y, qRgba((x * 7 + y * 3) & 0xFF, (x * y + 11) & 0xFF,
                                        (255 - x * 5) & 0xFF, (x * 13 + y * 17) & 0xFF));
    // Mono, Indexed8 and Grayscale8 are filled by their own formulas, so their values never pass
    // through Qt's conversion to those formats.
    switch (format) {
    case QImage::Format_Mono: {
        QImage mono(width, height, QImage::Format_Mono);
        // Index 0 is black and 1 is white. A pixel is white when (x/3 + y/2) % 3 == 0, for example
        // x=3, y=4 gives 1 + 2 = 3.
        mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                mono.setPixel(x, y, ((x / 3 + y / 2) % 3 == 0) ? 1 : 0);
        return mono;
    }
    case QImage::Format_Indexed8: {
        QImage indexed(width, height, QImage::Format_Indexed8);
        QList<QRgb> table;
        // The table has 37 entries and (x + 3y) % 37 always stays below 37. For example x=5, y=12
        // gives index 4.
        for (int i = 0; i < 37; ++i)
            table.append(qRgb(i * 7, 255 - i * 5, (i * 41) & 0xFF));
        indexed.setColorTable(table);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                indexed.setPixel(x, y, (x + 3 * y) % 37);
        return indexed;
    }
    case QImage::Format_Grayscale8: {
        QImage grey(width, height, QImage::Format_Grayscale8);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                grey.scanLine(y)[x] = static_cast<uchar>((x * 9 + y * 5) & 0xFF);
        return grey;
    }
    case QImage::Format_ARGB32: return colour;
    // Every other format starts from the opaque RGB32 picture, whatever alpha the target could
    // hold.
    default: return colour.convertToFormat(QImage::Format_RGB32).convertToFormat(format);
    }
}

bool samePixels(const QImage& a, const QImage& b) {
    return a.size() == b.size() && largestDifference(a, b) == 0;
}

int largestDifference(const QImage& a, const QImage& b) {
    // 256 exceeds any one-channel difference, so pictures of different sizes fail every tolerance
    // check.
    if (a.size() != b.size())
        return 256;
    // A common layout lets pictures of any format be compared word by word.
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < pa.height(); ++y) {
        // The shifts 0, 8, 16 and 24 visit blue, green, red and alpha. For example 0xFF102030
        // against 0xFF102033 gives 3.
        const auto* ra = reinterpret_cast<const QRgb*>(pa.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(pb.constScanLine(y));
        for (int x = 0; x < pa.width(); ++x)
            for (int shift = 0; shift < 32; shift += 8)
                largest = std::max(largest, std::abs(static_cast<int>((ra[x] >> shift) & 0xFF) -
                                                     static_cast<int>((rb[x] >> shift) & 0xFF)));
    }
    return largest;
}

// Each pixel is written as ARGB in hexadecimal without leading zeros, so opaque red prints
// ffff0000.
QString describe(const QImage& image) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QStringList row;
        for (int x = 0; x < image.width(); ++x)
            row.append(QString::number(image.pixel(x, y), 16));
        rows.append(row.join(u' '));
    }
    return rows.join(QStringLiteral(" / "));
}

// Only the low byte is kept. u16 writes the low byte first, so u16(0x1234) appends 34 12, and
// u32(0x11223344) appends 44 33 22 11.
Bytes& Bytes::u8(int value) {
    data_.append(static_cast<char>(value & 0xFF));
    return *this;
}
Bytes& Bytes::u16(int value) { return u8(value).u8(value >> 8); }
Bytes& Bytes::u32(std::uint32_t value) {
    return u16(static_cast<int>(value & 0xFFFF)).u16(static_cast<int>(value >> 16));
}
Bytes& Bytes::raw(const QByteArray& bytes) {
    data_.append(bytes);
    return *this;
}
Bytes& Bytes::bytes(std::initializer_list<int> values) {
    for (const int v : values)
        u8(v);
    return *this;
}
// value is truncated to a char and appended count times.
Bytes& Bytes::repeat(int value, int count) {
    data_.append(QByteArray(count, static_cast<char>(value)));
    return *this;
}

// A failed open is ignored and the path is still returned, so the failure shows up when the file
// is read.
QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// An earlier output in the same scratch folder is removed first, so a stale file can never pass as
// this read.
QImage readByImageMagick(const QString& path, const QString& scratch) {
    const QString theirs = scratch + QStringLiteral("/theirs.png");
    QFile::remove(theirs);
    if (runConvert(scratch, {path, QStringLiteral("-depth"), QStringLiteral("8"),
                             QStringLiteral("PNG32:") + theirs}) != 0)
        return {};
    // A missing or unreadable output gives a null picture.
    return QImage(theirs).convertToFormat(QImage::Format_ARGB32);
}

// Returns -1 when convert is absent, fails to finish or crashes. The arguments are a copy, so the
// caller's list keeps its full paths.
int runConvert(const QString& folder, QStringList arguments) {
    const QString convert = QStringLiteral("/usr/bin/convert");
    if (!QFileInfo::exists(convert))
        return -1;
    // "/tmp/x/source.png" becomes "source.png" and "PNG32:/tmp/x/theirs.png" becomes
    // "PNG32:theirs.png". These names resolve against the working directory set below.
    for (QString& argument : arguments)
        argument.replace(folder + QLatin1Char('/'), QString());
    // The environment starts empty, so no variable of the test's own environment reaches convert.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    QProcess process;
    process.setProcessEnvironment(environment);
    // Forwarded channels put convert's messages in the test log, with no pipe to drain.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setWorkingDirectory(folder);
    process.start(convert, arguments);
    // -1 waits with no timeout.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

} // namespace pictures
