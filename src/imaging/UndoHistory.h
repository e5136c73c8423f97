#pragma once

#include <QImage>

#include <cstdint>
#include <deque>

namespace imaging {

// The copies of a picture kept before each edit, newest last, within a memory budget: when a
// new copy would exceed it, the oldest copies are dropped first (a copy larger than the whole
// budget is not kept, and then no older one either, since undoing past the edit it stood for
// would skip that edit), and count() then reports fewer steps.
class UndoHistory {
public:
    static constexpr std::int64_t kDefaultBudget = std::int64_t{512} << 20; // 512 MiB

    explicit UndoHistory(std::int64_t budgetBytes = kDefaultBudget);

    // Keeps `before`, the picture as it is before an edit. QImage shares its pixels until one
    // side changes, so this copies nothing by itself.
    void remember(const QImage& before);

    // The picture as it was before the most recent remaining edit, which is forgotten; a null
    // picture when there is none.
    QImage takeLatest();

    int count() const { return static_cast<int>(copies_.size()); }
    bool canUndo() const { return !copies_.empty(); }
    void clear();

    std::int64_t budget() const { return budget_; }
    void setBudget(std::int64_t bytes); // drops the oldest copies beyond it
    std::int64_t usedBytes() const { return used_; }

private:
    void trimTo(std::int64_t bytes);

    std::deque<QImage> copies_;
    std::int64_t budget_;
    std::int64_t used_ = 0;
};

} // namespace imaging
