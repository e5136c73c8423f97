/*
 * Implements the thumbnail command. It checks for exactly four arguments and a size from 1 to
 * 4096, makes the thumbnail from the input, and stamps it with the source's details. It then
 * writes it as PNG into an OutputFile that is committed only after the write succeeds. Usage
 * errors return 2 and every other failure returns 1.
 */
#include "ThumbnailCommand.h"

#include "core/shell/NomsOctets.h"
#include "imaging/OutputFile.h"
#include "imaging/Thumbnail.h"
#include "imaging/ThumbnailCache.h"

#include <QImageWriter>

#include <cstdio>

namespace {

int usage(const char* why) {
    std::fprintf(stderr, "lumeo-cli thumbnail: %s\nusage: lumeo-cli thumbnail -s SIZE INPUT OUTPUT\n", why);
    return 2;
}

int failure(const QString& why) {
    // The message is printed through octetsDuNom, so a path that is not valid UTF-8 appears in its
    // own bytes.
    std::fprintf(stderr, "lumeo-cli thumbnail: %s\n", octetsDuNom(why).constData());
    return 1;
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

    // Existence is checked first, so a missing input gets "cannot be read" rather than the
    // thumbnailer's own error.
    const imaging::ThumbnailSource source = imaging::thumbnailSource(input);
    if (!source.exists)
        return failure(input + QStringLiteral(": cannot be read"));
    const imaging::Thumbnail made = imaging::makeThumbnail(input, size);
    if (!made.ok())
        return failure(made.error);
    QImage thumbnail = made.image;
    imaging::stampThumbnail(thumbnail, source, made.pictureSize);

    imaging::OutputFile file(output);
    if (!file.error().isEmpty())
        return failure(file.error());
    QImageWriter writer(&file.device(), "png");
    if (!writer.write(thumbnail))
        return failure(output + QStringLiteral(": ") + writer.errorString());
    // Commit comes last: any earlier failure returns before it.
    if (const QString error = file.commit(); !error.isEmpty())
        return failure(error);
    return 0;
}
