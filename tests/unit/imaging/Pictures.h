#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <initializer_list>

// Small pictures made by the tests, and helpers to build files byte by byte.
namespace pictures {

// A deterministic pattern that exercises every channel, in the given QImage format
// (Format_Mono gives black and white with index 0 black; Indexed8 a 37-colour palette;
// ARGB32 varied transparency; Grayscale8 a ramp).
QImage pattern(QImage::Format format, int width = 37, int height = 23);

// True when both pictures have the same size and the same colour at every pixel (compared as
// premultiplied ARGB, so that fully transparent pixels compare equal whatever their colour).
bool samePixels(const QImage& a, const QImage& b);

// The largest difference of one channel between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b);

// The pixels of a small picture as hexadecimal ARGB, rows separated by " / ".
QString describe(const QImage& image);

// The picture as ImageMagick (installed by scripts/deps.sh) reads `path`, at 8 bits with alpha,
// written through `scratch` (a folder the test owns); a null picture when it cannot read it.
QImage readByImageMagick(const QString& path, const QString& scratch);
// Runs ImageMagick's convert with `arguments` in `folder`; its exit code. Some of its readers
// give pixels that change with the length of the paths and environment it is given (a palette
// BMP's alpha, a run-length BMP's last pixels), so it runs with the program path alone as its
// environment, and the files of `folder` are named to it without the folder: what it reads
// then depends neither on the test's environment nor on where the build tree lies.
int runConvert(const QString& folder, QStringList arguments);

// Little-endian byte building.
class Bytes {
public:
    Bytes& u8(int value);
    Bytes& u16(int value);
    Bytes& u32(std::uint32_t value);
    Bytes& raw(const QByteArray& bytes);
    Bytes& bytes(std::initializer_list<int> values);
    Bytes& repeat(int value, int count);
    const QByteArray& data() const { return data_; }
    operator QByteArray() const { return data_; }

private:
    QByteArray data_;
};

// Writes a file in a folder that the test owns; returns its path.
QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes);

} // namespace pictures
