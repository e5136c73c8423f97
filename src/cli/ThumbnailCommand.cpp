#include "ThumbnailCommand.h"

#include "core/shell/NomsOctets.h"
#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"
#include "imaging/OutputFile.h"
#include "imaging/Resample.h"

#include <QBuffer>
#include <QImageWriter>
#include <QUrl>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

int usage(const char* why) {
    std::fprintf(stderr, "lumeo-cli thumbnail: %s\nusage: lumeo-cli thumbnail -s SIZE INPUT OUTPUT\n", why);
    return 2;
}

int failure(const QString& why) {
    std::fprintf(stderr, "lumeo-cli thumbnail: %s\n", octetsDuNom(why).constData());
    return 1;
}

// The file's URI as the thumbnail standard names it: "file://" and the absolute path's own
// bytes, percent-encoded.
QByteArray uriDe(const QString& chemin) {
    QByteArray octets = octetsDuNom(chemin);
    if (!octets.startsWith('/')) {
        char ici[4096];
        if (::getcwd(ici, sizeof ici) != nullptr)
            octets = QByteArray(ici) + '/' + octets;
    }
    return "file://" + octets.toPercentEncoding("/");
}

} // namespace

int runThumbnail(const QStringList& arguments) {
    if (arguments.size() != 4 || arguments[0] != QLatin1String("-s"))
        return usage("wrong arguments");
    bool number = false;
    const int size = arguments[1].toInt(&number);
    if (!number || size < 1 || size > 4096)
        return usage("SIZE must be a number of pixels from 1 to 4096");
    const QString& input = arguments[2];
    const QString& output = arguments[3];

    struct stat source {};
    if (::stat(octetsDuNom(input).constData(), &source) != 0)
        return failure(input + QStringLiteral(": cannot be read"));
    const imaging::ImageInfo header = imaging::readFileInfo(input);
    imaging::DecodeOptions options;
    options.memoryBudget = imaging::kBrowseBudget;
    const QSize box(size, size);
    const QSize own(header.width, header.height);
    if (own.isValid())
        options.targetSize = own.scaled(box, Qt::KeepAspectRatio).boundedTo(own);
    const imaging::LoadResult loaded = imaging::loadImage(input, options);
    if (!loaded.ok())
        return failure(loaded.error);
    QImage thumbnail = loaded.image;
    const QSize fitted = thumbnail.size().scaled(box, Qt::KeepAspectRatio);
    if (fitted.width() < thumbnail.width() || fitted.height() < thumbnail.height())
        thumbnail = imaging::resample(thumbnail, fitted.expandedTo(QSize(1, 1)), imaging::ResampleFilter::Triangle);
    if (thumbnail.isNull())
        return failure(input + QStringLiteral(": not enough memory for the thumbnail"));

    const QSize picture = own.isValid() ? own : loaded.image.size();
    thumbnail.setText(QStringLiteral("Thumb::URI"), QString::fromLatin1(uriDe(input)));
    thumbnail.setText(QStringLiteral("Thumb::MTime"), QString::number(source.st_mtim.tv_sec));
    thumbnail.setText(QStringLiteral("Thumb::Size"), QString::number(source.st_size));
    thumbnail.setText(QStringLiteral("Thumb::Image::Width"), QString::number(picture.width()));
    thumbnail.setText(QStringLiteral("Thumb::Image::Height"), QString::number(picture.height()));
    thumbnail.setText(QStringLiteral("Software"), QStringLiteral("Lumeo"));

    imaging::OutputFile file(output);
    if (!file.error().isEmpty())
        return failure(file.error());
    QImageWriter writer(&file.device(), "png");
    if (!writer.write(thumbnail))
        return failure(output + QStringLiteral(": ") + writer.errorString());
    if (const QString error = file.commit(); !error.isEmpty())
        return failure(error);
    return 0;
}
