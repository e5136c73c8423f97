#pragma once

#include "ImageLoader.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <future>
#include <map>
#include <vector>

namespace imaging {

// A picture decoded to be shown at a given size: no larger than that size (a larger decode is
// reduced), with the size of the file's own picture.
struct ShownPicture {
    QImage image;
    QSize fullSize;
    QString error;
    bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// Decodes the pictures a viewer will show next on a background thread, so that stepping to
// one shows it at once. Each is held at the shown size only, and `keepOnly` drops all but the
// few the viewer may need, so memory stays bounded however long the show runs.
class Prefetcher {
public:
    explicit Prefetcher(QSize shownSize, std::int64_t memoryBudget = kOpenBudget)
        : shownSize_(shownSize), memoryBudget_(memoryBudget) {}
    ~Prefetcher(); // waits for decodes under way
    Prefetcher(const Prefetcher&) = delete;
    Prefetcher& operator=(const Prefetcher&) = delete;

    void setShownSize(QSize size);
    // Starts decoding `path` unless it is held or under way.
    void prefetch(const QString& path);
    // The picture of `path`: held, awaited when under way, or decoded now.
    ShownPicture take(const QString& path);
    // Forgets every picture but these (a decode under way is awaited, then dropped).
    void keepOnly(const QStringList& paths);
    bool holds(const QString& path) const { return entries_.count(path) > 0; }

    // Decodes `path` reduced to fit `size` (a JPEG at a reduced scale when it can).
    static ShownPicture decode(const QString& path, QSize size, std::int64_t memoryBudget);

private:
    QSize shownSize_;
    std::int64_t memoryBudget_;
    std::map<QString, std::shared_future<ShownPicture>> entries_;
    std::vector<std::shared_future<ShownPicture>> retired_; // dropped while still decoding
};

} // namespace imaging
