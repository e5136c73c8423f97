/*
 * Keeps edit snapshots in a deque and their summed byte size in used_, so trimming drops the
 * oldest copies from the front until the total fits.
 */
#include "UndoHistory.h"

#include <algorithm>

namespace imaging {

// A negative budget becomes 0, so that no copy is kept.
UndoHistory::UndoHistory(std::int64_t budgetBytes) : budget_(std::max<std::int64_t>(budgetBytes, 0)) {}

void UndoHistory::remember(const QImage& before) {
    const std::int64_t size = before.sizeInBytes();
    if (before.isNull() || size > budget_) {
        // Nothing older may be restored across this edit: the history ends here.
        clear();
        return;
    }
    // Room is made first: with budget 100 and 90 used, a 30-byte copy trims the oldest copies
    // until at most 70 remain.
    trimTo(budget_ - size);
    copies_.push_back(before);
    used_ += size;
}

QImage UndoHistory::takeLatest() {
    if (copies_.empty())
        return {};
    QImage latest = std::move(copies_.back());
    copies_.pop_back();
    used_ -= latest.sizeInBytes();
    return latest;
}

void UndoHistory::clear() {
    copies_.clear();
    used_ = 0;
}

void UndoHistory::setBudget(std::int64_t bytes) {
    budget_ = std::max<std::int64_t>(bytes, 0);
    trimTo(budget_);
}

void UndoHistory::trimTo(std::int64_t bytes) {
    while (!copies_.empty() && used_ > bytes) {
        used_ -= copies_.front().sizeInBytes();
        copies_.pop_front();
    }
}

} // namespace imaging
