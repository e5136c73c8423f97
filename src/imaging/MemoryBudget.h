#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace imaging {

// Memory shared by the jobs of a process that run at the same time: each job reserves what it
// will take before it starts and holds it until it is done, waiting while the others hold too
// much. Jobs are served in the order they ask, so that a large one is not passed over for ever
// by smaller ones; a job larger than the whole budget runs once nothing else is held, alone,
// rather than never.
class MemoryBudget {
public:
    // Bytes held from a budget, given back when destroyed.
    class Reservation {
    public:
        Reservation() = default;
        Reservation(Reservation&& other) noexcept;
        Reservation& operator=(Reservation&& other) noexcept;
        Reservation(const Reservation&) = delete;
        Reservation& operator=(const Reservation&) = delete;
        ~Reservation();

        std::int64_t bytes() const { return bytes_; }

    private:
        friend class MemoryBudget;
        Reservation(MemoryBudget* budget, std::int64_t bytes) : budget_(budget), bytes_(bytes) {}

        MemoryBudget* budget_ = nullptr;
        std::int64_t bytes_ = 0;
    };

    explicit MemoryBudget(std::int64_t total) : total_(total) {}
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    // Waits for the turn of this request and for `bytes` to fit beside what is held (or for
    // nothing to be held), then holds them. A job must not ask again while it holds a
    // reservation: it could wait for itself.
    [[nodiscard]] Reservation reserve(std::int64_t bytes);

    std::int64_t total() const { return total_; }
    std::int64_t held() const;
    // The requests waiting for their turn.
    int waiting() const;

    // The budget of the batch work of this process: the converter, the miniatures, lumeo-cli.
    static MemoryBudget& batches();

private:
    void release(std::int64_t bytes);

    const std::int64_t total_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::int64_t held_ = 0;
    std::uint64_t nextTicket_ = 0; // the turn the next request takes
    std::uint64_t serving_ = 0;    // the turn being served
};

} // namespace imaging
