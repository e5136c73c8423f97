#pragma once

#include "ImageLoader.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

namespace imaging {

// A picture decoded to be shown at a given size: no larger than that size (a larger decode is
// reduced), with the size of the file's own picture.
struct ShownPicture {
    QImage image;
    QSize fullSize;
    QString error;
    bool cancelled = false; // dropped before its decode ended
    bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// Decodes the pictures a viewer will show next on a background thread, so that stepping to
// one shows it at once. Each is held at the shown size only, and `keepOnly` drops all but the
// few the viewer may need, so memory stays bounded however long the show runs. A decode that is
// dropped stops at its next progress step rather than run to its end.
class Prefetcher {
public:
    // Told on the decoding thread, once a decode has ended (finished, failed or stopped) and its
    // result is ready, which path it was. A window posts itself a wake-up.
    using Finished = std::function<void(const QString& path)>;

    explicit Prefetcher(QSize shownSize, std::int64_t memoryBudget = kOpenBudget,
                        Finished finished = {})
        : shownSize_(shownSize), memoryBudget_(memoryBudget), finished_(std::move(finished)) {}
    ~Prefetcher(); // stops the decodes under way and waits for them
    Prefetcher(const Prefetcher&) = delete;
    Prefetcher& operator=(const Prefetcher&) = delete;

    void setShownSize(QSize size); // an invalid size: pictures whole
    QSize shownSize() const { return shownSize_; }
    void setMemoryBudget(std::int64_t budget);
    // Pictures are held up to `factor` times the shown size on each side (1 unless told), so
    // that a view that reduces them itself, with its own filter, gets the pixels to do it.
    void setHoldFactor(int factor) { holdFactor_ = std::max(1, factor); }
    // Starts decoding `path` unless it is held or under way.
    void prefetch(const QString& path);
    // The picture of `path`: held, awaited when under way, or decoded now.
    ShownPicture take(const QString& path);
    // Forgets every picture but these (a decode under way is stopped, then dropped).
    void keepOnly(const QStringList& paths);
    bool holds(const QString& path) const { return entries_.count(path) > 0; }
    // Held and decoded: `take` returns at once.
    bool ready(const QString& path) const;
    // How far the decode of `path` has gone, in percent (100 when ready, 0 when not held).
    int progress(const QString& path) const;
    // Decodes still running, those dropped and not yet stopped included.
    int decoding();
    // Pictures held or on their way.
    int held() const { return static_cast<int>(entries_.size()); }

    // Decodes `path` reduced to fit `size` (a JPEG at a reduced scale when it can), held within
    // `holdFactor` times that size. A `stop` flag raised meanwhile ends the decode early, as
    // cancelled; `percent` follows it.
    static ShownPicture decode(const QString& path, QSize size, std::int64_t memoryBudget,
                               const std::atomic<bool>* stop = nullptr,
                               std::atomic<int>* percent = nullptr, int holdFactor = 1);

private:
    struct Control {
        std::atomic<bool> stop{false};
        std::atomic<int> percent{0};
    };
    struct Entry {
        std::shared_future<ShownPicture> result; // set before `finished` is told
        std::shared_future<void> task;           // ends after `finished` was told
        std::shared_ptr<Control> control;
    };
    static bool isReady(const Entry& entry);
    static bool isOver(const Entry& entry);

    QSize shownSize_;
    std::int64_t memoryBudget_;
    int holdFactor_ = 1;
    Finished finished_;
    std::map<QString, Entry> entries_;
    std::vector<Entry> retired_; // dropped while still decoding
};

} // namespace imaging
