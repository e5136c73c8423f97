#include "ThumbnailCache.h"

#include "core/shell/FichierOrdinaire.h"
#include "core/shell/NomsOctets.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QImageWriter>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace imaging {
namespace {

// The whole of a small regular file, read by its bytes; empty when it cannot be read. Anything
// else at a cache entry's name (a FIFO, a device) is never waited on.
QByteArray readSmallFile(const QByteArray& path) {
    struct stat status;
    bool regular = false;
    const int fd = ouvreFichierOrdinaire(path, status, regular);
    if (fd < 0)
        return {};
    QByteArray bytes;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(chunk, n);
        if (bytes.size() > (std::int64_t{16} << 20)) { // no thumbnail comes near it
            bytes.clear();
            break;
        }
    }
    ::close(fd);
    return bytes;
}

// Makes `folder` and its parents, readable by the user only as the standard asks.
bool makeFolders(const QByteArray& folder) {
    for (qsizetype slash = folder.indexOf('/', 1);; slash = folder.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? folder : folder.left(slash);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            return true;
    }
}

QString systemError(const QByteArray& path) {
    return QStringLiteral("%1: %2").arg(nomDepuisOctets(path),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

bool writeAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The keys every entry carries: which file, as it was when the entry was made.
void stamp(QImage& image, const ThumbnailSource& source) {
    image.setText(QStringLiteral("Thumb::URI"), QString::fromLatin1(source.uri));
    image.setText(QStringLiteral("Thumb::MTime"), QString::number(source.mtime));
    image.setText(QStringLiteral("Thumb::Size"), QString::number(source.size));
    image.setText(QStringLiteral("Software"), QStringLiteral("Lumeo"));
}

// The entry at `path` describes `source` as it is now; the picture when `decode`.
QImage readEntry(const QByteArray& path, const ThumbnailSource& source, bool decode,
                 bool* matches) {
    *matches = false;
    QByteArray bytes = readSmallFile(path);
    if (bytes.isEmpty())
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // The PNG reader gives the text chunks that come before the pixels without decoding them.
    QImage image;
    QString uri = reader.text(QStringLiteral("Thumb::URI"));
    QString mtime = reader.text(QStringLiteral("Thumb::MTime"));
    if (decode || uri.isEmpty() || mtime.isEmpty()) {
        image = reader.read();
        uri = image.text(QStringLiteral("Thumb::URI"));
        mtime = image.text(QStringLiteral("Thumb::MTime"));
    }
    bool number = false;
    const qint64 seconds = mtime.toLongLong(&number);
    *matches = uri.toLatin1() == source.uri && number && seconds == source.mtime;
    return *matches ? image : QImage();
}

} // namespace

int flavourSize(ThumbnailFlavour flavour) {
    return flavour == ThumbnailFlavour::Large ? 256 : 128;
}

QByteArray fileUri(const QString& path) {
    QByteArray bytes = octetsDuNom(path);
    if (!bytes.startsWith('/')) {
        char here[4096];
        if (::getcwd(here, sizeof here) != nullptr)
            bytes = QByteArray(here) + '/' + bytes;
    }
    // The characters GLib's file URIs leave as they are, so that the desktop's file manager
    // and this program name a file alike, and find each other's thumbnails.
    return "file://" + bytes.toPercentEncoding("!$&'()*+,/:=@");
}

ThumbnailSource thumbnailSource(const QString& path) {
    ThumbnailSource source;
    source.uri = fileUri(path);
    struct stat st {};
    if (::stat(octetsDuNom(path).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        source.exists = true;
        source.mtime = st.st_mtim.tv_sec;
        source.size = st.st_size;
    }
    return source;
}

void stampThumbnail(QImage& thumbnail, const ThumbnailSource& source, QSize pictureSize) {
    stamp(thumbnail, source);
    thumbnail.setText(QStringLiteral("Thumb::Image::Width"), QString::number(pictureSize.width()));
    thumbnail.setText(QStringLiteral("Thumb::Image::Height"),
                      QString::number(pictureSize.height()));
}

ThumbnailCache::ThumbnailCache() {
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    QByteArray base = cache.startsWith('/') ? cache : qgetenv("HOME") + "/.cache";
    // One form of the folder's name, so that the cache's own pictures are known as such.
    while (base.endsWith('/'))
        base.chop(1);
    root_ = base + "/thumbnails";
}

ThumbnailCache::ThumbnailCache(QByteArray root) : root_(std::move(root)) {
    while (root_.size() > 1 && root_.endsWith('/'))
        root_.chop(1);
}

static QByteArray entryName(const QByteArray& uri) {
    return QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png";
}

QByteArray ThumbnailCache::pathFor(const QByteArray& uri, ThumbnailFlavour flavour) const {
    return root_ + (flavour == ThumbnailFlavour::Large ? "/large/" : "/normal/") + entryName(uri);
}

QByteArray ThumbnailCache::failurePathFor(const QByteArray& uri) const {
    return root_ + "/fail/" + kFailureFolder + '/' + entryName(uri);
}

bool ThumbnailCache::holds(const QString& path) const {
    return fileUri(path).startsWith(fileUri(nomDepuisOctets(root_)) + '/');
}

QImage ThumbnailCache::read(const ThumbnailSource& source, ThumbnailFlavour flavour) const {
    if (!source.exists)
        return {};
    bool matches = false;
    return readEntry(pathFor(source.uri, flavour), source, true, &matches);
}

bool ThumbnailCache::failed(const ThumbnailSource& source) const {
    bool matches = false;
    readEntry(failurePathFor(source.uri), source, false, &matches);
    return source.exists && matches;
}

QString ThumbnailCache::write(const ThumbnailSource& source, ThumbnailFlavour flavour,
                              QImage thumbnail, QSize pictureSize) const {
    stampThumbnail(thumbnail, source, pictureSize);
    return writePng(pathFor(source.uri, flavour), thumbnail);
}

QString ThumbnailCache::writeFailure(const ThumbnailSource& source) const {
    // The standard's failure entry: an empty picture carrying the keys.
    QImage mark(1, 1, QImage::Format_ARGB32);
    mark.fill(Qt::transparent);
    stamp(mark, source);
    return writePng(failurePathFor(source.uri), mark);
}

QString ThumbnailCache::writePng(const QByteArray& target, const QImage& image) const {
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(image))
            return nomDepuisOctets(target) + QStringLiteral(": ") + writer.errorString();
    }
    const QByteArray folder = target.left(target.lastIndexOf('/'));
    if (!makeFolders(folder))
        return systemError(folder);
    // mkstemp makes the file readable and writable by the user only, as the standard asks; a
    // reader never sees it before the rename, which replaces an entry whole.
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return systemError(temporary);
    const bool written = writeAll(fd, png);
    const int savedErrno = errno;
    if (::close(fd) != 0 || !written || ::rename(temporary.constData(), target.constData()) != 0) {
        errno = written ? errno : savedErrno;
        const QString why = systemError(target);
        ::unlink(temporary.constData());
        return why;
    }
    return {};
}

} // namespace imaging
