/*
 * Holds a shared byte budget that several threads reserve from under one mutex and condition
 * variable. Each call to reserve takes a ticket, and requests are admitted strictly in ticket
 * order. A Reservation gives its bytes back when it is destroyed. A moved-from Reservation has a
 * null budget, so only one object releases any given holding.
 */
#include "MemoryBudget.h"

#include "Limits.h"

#include <algorithm>
#include <utility>

namespace imaging {

MemoryBudget::Reservation::Reservation(Reservation&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

MemoryBudget::Reservation& MemoryBudget::Reservation::operator=(Reservation&& other) noexcept {
    if (this != &other) {
        // Moving the current holding into `old` makes it release when the block ends. The
        // self-move check keeps a reservation from freeing its own bytes.
        Reservation old(std::move(*this));
        budget_ = std::exchange(other.budget_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

MemoryBudget::Reservation::~Reservation() {
    if (budget_ != nullptr)
        budget_->release(bytes_);
}

MemoryBudget::Reservation MemoryBudget::reserve(std::int64_t bytes) {
    // A negative request counts as zero, so it can never lower held_.
    bytes = std::max<std::int64_t>(bytes, 0);
    std::unique_lock lock(mutex_);
    const std::uint64_t turn = nextTicket_++;
    // Example with a 1 GiB total: while 900 MiB are held, a 200 MiB request waits, and every later
    // ticket waits behind it, however small. When held_ is 0, a request beyond the total still
    // gets through.
    changed_.wait(lock,
                  [&] { return turn == serving_ && (held_ == 0 || held_ + bytes <= total_); });
    held_ += bytes;
    ++serving_;
    // The next request may fit too.
    changed_.notify_all();
    return {this, bytes};
}

void MemoryBudget::release(std::int64_t bytes) {
    {
        const std::lock_guard lock(mutex_);
        held_ -= bytes;
    }
    // Notifying after the unlock wakes the waiters, and they recheck their turn and fit.
    changed_.notify_all();
}

std::int64_t MemoryBudget::held() const {
    const std::lock_guard lock(mutex_);
    return held_;
}

int MemoryBudget::waiting() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(nextTicket_ - serving_);
}

MemoryBudget& MemoryBudget::batches() {
    static MemoryBudget budget(kBatchBudget);
    return budget;
}

} // namespace imaging
