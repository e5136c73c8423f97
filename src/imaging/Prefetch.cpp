#include "Prefetch.h"

namespace imaging {

Prefetcher::~Prefetcher() {
    for (auto& [path, entry] : entries_)
        entry.wait();
    for (auto& entry : retired_)
        entry.wait();
}

void Prefetcher::setShownSize(QSize size) {
    if (size == shownSize_)
        return;
    shownSize_ = size;
    keepOnly({}); // decoded for another size
}

ShownPicture Prefetcher::decode(const QString& path, QSize size, std::int64_t memoryBudget) {
    DecodeOptions options;
    options.targetSize = size;
    options.memoryBudget = memoryBudget;
    LoadResult loaded = loadImage(path, options);
    ShownPicture shown;
    if (!loaded.ok()) {
        shown.error = loaded.error;
        return shown;
    }
    shown.fullSize = loaded.info.width > 0 && loaded.info.height > 0 ? QSize(loaded.info.width, loaded.info.height)
                                                                     : loaded.image.size();
    // Held at the shown size: three screens of pixels at most, whatever the files' sizes.
    shown.image = size.isValid() && (loaded.image.width() > size.width() || loaded.image.height() > size.height())
                      ? loaded.image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                      : std::move(loaded.image);
    return shown;
}

void Prefetcher::prefetch(const QString& path) {
    if (path.isEmpty() || entries_.count(path))
        return;
    entries_[path] = std::async(std::launch::async, &Prefetcher::decode, path, shownSize_, memoryBudget_).share();
}

ShownPicture Prefetcher::take(const QString& path) {
    const auto it = entries_.find(path);
    if (it != entries_.end())
        return it->second.get();
    ShownPicture shown = decode(path, shownSize_, memoryBudget_);
    entries_[path] = std::async(std::launch::deferred, [shown] { return shown; }).share();
    return shown;
}

void Prefetcher::keepOnly(const QStringList& paths) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (paths.contains(it->first)) {
            ++it;
            continue;
        }
        // A decode under way finishes on its own; the viewer never waits for one it dropped.
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            retired_.push_back(it->second);
        it = entries_.erase(it);
    }
    std::erase_if(retired_, [](const std::shared_future<ShownPicture>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

} // namespace imaging
