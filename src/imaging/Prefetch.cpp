/*
 * Keeps a map from path to an entry holding a decode's shared result, the shared future of the
 * thread running it, and the stop and percent flags that decode reads. prefetch starts one
 * std::async task per path. take returns a held result, or decodes on the calling thread and
 * stores the result as an already finished entry. keepOnly raises the stop flag of dropped decodes
 * that are still running and keeps a copy of their futures in retired_. As a result, erasing an
 * entry never blocks on its thread, and decoding() and the destructor prune or wait on those
 * copies later.
 */
#include "Prefetch.h"

namespace imaging {

Prefetcher::~Prefetcher() {
    // Every running decode is told to stop before any is waited on, so each ends at its next
    // progress step instead of running to completion.
    keepOnly({});
    for (Entry& entry : retired_)
        entry.task.wait();
}

void Prefetcher::setShownSize(QSize size) {
    if (size == shownSize_)
        return;
    shownSize_ = size;
    keepOnly({}); // decoded for another size
}

void Prefetcher::setMemoryBudget(std::int64_t budget) {
    if (budget == memoryBudget_)
        return;
    memoryBudget_ = budget;
    keepOnly({}); // decoded, or refused, under another budget
}

ShownPicture Prefetcher::decode(const QString& path, QSize size, std::int64_t memoryBudget,
                                const std::atomic<bool>* stop, std::atomic<int>* percent,
                                int holdFactor) {
    DecodeOptions options;
    options.targetSize = size;
    options.memoryBudget = memoryBudget;
    // The progress callback reports the percentage and returns false once stop is raised, which
    // ends the load early.
    if (stop || percent)
        options.progress = [stop, percent](int done) {
            if (percent)
                percent->store(done);
            return !(stop && stop->load());
        };
    LoadResult loaded = loadImage(path, options);
    ShownPicture shown;
    // Checked before the load's own outcome, so a stopped decode reads as cancelled whatever error
    // it ended with.
    if (stop && stop->load()) {
        shown.cancelled = true;
        shown.error = QStringLiteral("cancelled");
        return shown;
    }
    if (!loaded.ok()) {
        shown.error = loaded.error;
        return shown;
    }
    // Falls back to the decoded image's size when the loader reports no dimensions.
    shown.fullSize = loaded.info.width > 0 && loaded.info.height > 0 ? QSize(loaded.info.width, loaded.info.height)
                                                                     : loaded.image.size();
    // Held at the shown size (or the few times it asked for): a few screens of pixels at most,
    // whatever the files' sizes.
    const QSize held = size * holdFactor;
    // An invalid shown size gives an invalid held size and keeps the picture whole. Example: shown
    // 1920x1080 with factor 2 holds up to 3840x2160, so a 6000x4000 decode is scaled to 3240x2160.
    shown.image = held.isValid() && (loaded.image.width() > held.width() ||
                                     loaded.image.height() > held.height())
                      ? loaded.image.scaled(held, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                      : std::move(loaded.image);
    if (percent)
        percent->store(100);
    return shown;
}

bool Prefetcher::isReady(const Entry& entry) {
    return entry.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Prefetcher::isOver(const Entry& entry) {
    return entry.task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Prefetcher::prefetch(const QString& path) {
    // A path already held or under way is not decoded twice.
    if (path.isEmpty() || entries_.count(path))
        return;
    auto control = std::make_shared<Control>();
    auto result = std::make_shared<std::promise<ShownPicture>>();
    std::shared_future<ShownPicture> shown = result->get_future().share();
    // The task copies the settings current at this call, so a later setShownSize or
    // setMemoryBudget never alters a running decode; those calls drop it instead.
    const auto task = [path, size = shownSize_, budget = memoryBudget_, factor = holdFactor_,
                       control, result, finished = finished_] {
        // The result is set before finished is told, so a listener that checks ready(path) finds
        // it true.
        result->set_value(decode(path, size, budget, &control->stop, &control->percent, factor));
        if (finished)
            finished(path);
    };
    entries_[path] = Entry{std::move(shown), std::async(std::launch::async, task).share(), control};
}

ShownPicture Prefetcher::take(const QString& path) {
    const auto it = entries_.find(path);
    if (it != entries_.end())
        return it->second.result.get();
    // Decoded synchronously, with no stop flag or progress. It is stored with both futures already
    // satisfied, so ready() and isOver() treat it as finished.
    ShownPicture shown = decode(path, shownSize_, memoryBudget_, nullptr, nullptr, holdFactor_);
    auto control = std::make_shared<Control>();
    control->percent = 100;
    std::promise<ShownPicture> held;
    held.set_value(shown);
    std::promise<void> over;
    over.set_value();
    entries_[path] = Entry{held.get_future().share(), over.get_future().share(), control};
    return shown;
}

bool Prefetcher::ready(const QString& path) const {
    const auto it = entries_.find(path);
    return it != entries_.end() && isReady(it->second);
}

int Prefetcher::progress(const QString& path) const {
    const auto it = entries_.find(path);
    if (it == entries_.end())
        return 0;
    return isReady(it->second) ? 100 : it->second.control->percent.load();
}

int Prefetcher::decoding() {
    // Retired decodes whose threads have ended are pruned first; any still counted were dropped
    // but have not yet returned.
    std::erase_if(retired_, isOver);
    int running = 0;
    for (const Entry& entry : retired_)
        running += isReady(entry) ? 0 : 1;
    for (const auto& [path, entry] : entries_)
        running += isReady(entry) ? 0 : 1;
    return running;
}

void Prefetcher::keepOnly(const QStringList& paths) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (paths.contains(it->first)) {
            ++it;
            continue;
        }
        // A decode under way stops at its next step; the viewer never waits for one it dropped.
        if (!isOver(it->second)) {
            it->second.control->stop = true;
            retired_.push_back(it->second);
        }
        it = entries_.erase(it);
    }
    std::erase_if(retired_, isOver);
}

} // namespace imaging
