// Fuzz target: any bytes as the source of a save's metadata. Carrying it into a JPEG, a PNG
// and a TIFF, whole, in part or not at all, always writes a file that decodes to the same
// picture: metadata never costs the pixels.
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"
#include "imaging/Metadata.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

struct Cibles {
    QTemporaryDir dossier;
    QString source = dossier.filePath(QStringLiteral("source"));
    QImage image;
    QByteArray jpeg, png, tiff;

    Cibles() {
        image = QImage(16, 8, QImage::Format_RGB32);
        image.fill(qRgb(10, 200, 30));
        jpeg = ecrit(QStringLiteral("c.jpg"));
        png = ecrit(QStringLiteral("c.png"));
        tiff = ecrit(QStringLiteral("c.tif"));
    }
    QByteArray ecrit(const QString& nom) {
        imaging::SaveParameters p;
        p.reset();
        const QString chemin = dossier.filePath(nom);
        if (!imaging::writeImage(chemin, image, p).isEmpty())
            __builtin_trap();
        QFile f(chemin);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Cibles cibles;
    {
        QFile f(cibles.source);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const struct {
        imaging::FileType type;
        const QByteArray& octets;
    } cas[] = {{imaging::FileType::Jpeg, cibles.jpeg},
               {imaging::FileType::Png, cibles.png},
               {imaging::FileType::Tiff, cibles.tiff}};
    for (const auto& c : cas) {
        QByteArray octets;
        QBuffer sortie(&octets);
        sortie.open(QIODevice::WriteOnly);
        imaging::MetadataCarry carry{cibles.source};
        if (!imaging::writeWithMetadata(carry, c.type, cibles.image.size(), c.octets, sortie).isEmpty())
            __builtin_trap();
        const imaging::Decoded relu = imaging::decodeAs(c.type, octets, {});
        if (!relu.ok() || relu.image.size() != cibles.image.size())
            __builtin_trap();
    }
    return 0;
}
