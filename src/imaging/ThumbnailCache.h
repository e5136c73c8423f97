#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace imaging {

// The two sizes of the shared freedesktop thumbnail cache, each with its own folder:
// "normal" (128 pixels) and "large" (256 pixels).
enum class ThumbnailFlavour { Normal, Large };
int flavourSize(ThumbnailFlavour flavour);

// What the cache knows a file by: its URI and the state of the file a thumbnail was made from.
struct ThumbnailSource {
    QByteArray uri;   // "file://" and the absolute path's own bytes, percent-encoded
    qint64 mtime = 0; // the file's modification time, in seconds
    qint64 size = 0;
    bool exists = false;
};

// The URI the thumbnail standard names a file by: "file://" and the bytes of its absolute path
// (made absolute against the working folder), every byte but the unreserved ones and "/"
// percent-encoded, so that a name that is not UTF-8 has its own URI.
QByteArray fileUri(const QString& path);
// The URI and the state of the file now; `exists` false when it cannot be looked at.
ThumbnailSource thumbnailSource(const QString& path);
// Gives a thumbnail of `source`, whose picture is `pictureSize`, the standard's keys.
void stampThumbnail(QImage& thumbnail, const ThumbnailSource& source, QSize pictureSize);

// The shared cache under $XDG_CACHE_HOME/thumbnails (else ~/.cache/thumbnails): a PNG per file
// and size, named by the MD5 of the file's URI, carrying Thumb::URI and Thumb::MTime. A
// thumbnail whose keys describe another file, or the file as it was before a change, is not
// taken. Files that could not be thumbnailed are noted under fail/<program>/ so that they are
// not tried again until they change. Everything is written to a temporary file beside the
// target, readable by the user only, and renamed over it once complete.
class ThumbnailCache {
public:
    ThumbnailCache(); // the user's cache, as the environment says now
    explicit ThumbnailCache(QByteArray root);

    // The program's own folder under fail/, as the standard asks.
    static constexpr const char* kFailureFolder = "lumeo-6.0";

    const QByteArray& root() const { return root_; }
    QByteArray pathFor(const QByteArray& uri, ThumbnailFlavour flavour) const;
    QByteArray failurePathFor(const QByteArray& uri) const;
    // Pictures inside the cache itself are never given a thumbnail there.
    bool holds(const QString& path) const;

    // The cached thumbnail of `source` at that size; a null picture when there is none that
    // describes the file as it is now.
    QImage read(const ThumbnailSource& source, ThumbnailFlavour flavour) const;
    // The file could not be thumbnailed as it is now.
    bool failed(const ThumbnailSource& source) const;

    // Writes `thumbnail` (already fitted to the flavour's size) for `source`, whose picture is
    // `pictureSize`. An empty text, or what failed.
    QString write(const ThumbnailSource& source, ThumbnailFlavour flavour, QImage thumbnail,
                  QSize pictureSize) const;
    QString writeFailure(const ThumbnailSource& source) const;

private:
    QString writePng(const QByteArray& target, const QImage& image) const;

    QByteArray root_; // bytes, without a final "/"
};

} // namespace imaging
