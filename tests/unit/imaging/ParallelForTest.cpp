// The parallel loop under the resampler, the portable map reader and the batch commands: every
// index runs exactly once whatever the number of threads, workers are told apart and worker 0
// is the calling thread, and the loop stops on request or on an exception.
#include "imaging/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// What one run of the loop saw: how often each index ran, and on which thread each worker ran.
struct Visits {
    Visits(int indices, int threads)
        : times(std::make_unique<std::atomic<int>[]>(static_cast<std::size_t>(indices))),
          busy(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(threads))),
          threadOf(static_cast<std::size_t>(threads)), count(indices), workers(threads) {}

    // Records index `i` on `worker`; false when the worker number is out of range or the
    // worker was already running another index.
    bool record(int i, int worker) {
        if (worker < 0 || worker >= workers)
            return false;
        const auto w = static_cast<std::size_t>(worker);
        if (busy[w].exchange(true))
            return false;
        {
            const std::lock_guard lock(mutex);
            if (threadOf[w] == std::thread::id())
                threadOf[w] = std::this_thread::get_id();
            else if (threadOf[w] != std::this_thread::get_id())
                sameThread = false;
        }
        ++times[static_cast<std::size_t>(i)];
        busy[w] = false;
        return true;
    }

    std::unique_ptr<std::atomic<int>[]> times;
    std::unique_ptr<std::atomic<bool>[]> busy;
    std::vector<std::thread::id> threadOf;
    std::mutex mutex;
    bool sameThread = true;
    int count, workers;
};

TEST(ParallelFor, ThreadsUsed) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    struct Case {
        int count, threads, expected;
    };
    const Case cases[] = {
        {0, 4, 1},
        {1, 8, 1},
        {3, 8, 3},
        {100, 2, 2},
        {100, 1, 1},
        {5, 5, 5},
        {1000, 0, std::min(cores, 1000)},
        {1000, -3, std::min(cores, 1000)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(imaging::parallelThreads(c.count, c.threads), c.expected)
            << c.count << " indices on " << c.threads;
}

TEST(ParallelFor, EveryIndexOnceOnAnyNumberOfThreads) {
    const int counts[] = {0, 1, 3, 7, 1000, 20000};
    const int threads[] = {1, 2, 4, 8, 0};
    const std::thread::id caller = std::this_thread::get_id();
    for (const int count : counts)
        for (const int t : threads) {
            SCOPED_TRACE(testing::Message() << count << " indices on " << t << " threads");
            const int workers = imaging::parallelThreads(count, t);
            Visits visits(count, workers);
            std::atomic<bool> wellFormed{true};
            const bool finished = imaging::parallelFor(count, t, [&](int i, int worker) {
                if (i < 0 || i >= count || !visits.record(i, worker))
                    wellFormed = false;
                return true;
            });
            EXPECT_TRUE(finished);
            EXPECT_TRUE(wellFormed)
                << "an index or worker out of range, or a worker run twice at once";
            EXPECT_TRUE(visits.sameThread) << "a worker number seen on two threads";
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(visits.times[static_cast<std::size_t>(i)], 1) << "index " << i;
            if (!visits.threadOf.empty() && visits.threadOf[0] != std::thread::id()) {
                EXPECT_EQ(visits.threadOf[0], caller) << "worker 0 is not the calling thread";
            }
        }
}

// Stopping at index `stop`, by returning false or by throwing: nothing runs twice, the loop
// says it stopped, and on one thread exactly the indices up to the stop ran, in order.
TEST(ParallelFor, StopsOnRequestOrException) {
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    constexpr int kCount = 5000;
    for (const bool throwing : {false, true})
        for (const int stop : {0, 17, kCount - 1})
            for (const int t : {1, 2, 8}) {
                SCOPED_TRACE(testing::Message() << (throwing ? "throw" : "false") << " at " << stop
                                                << " on " << t << " threads");
                Visits visits(kCount, imaging::parallelThreads(kCount, t));
                std::vector<int> order;
                std::mutex orderMutex;
                const auto body = [&](int i, int worker) {
                    visits.record(i, worker);
                    {
                        const std::lock_guard lock(orderMutex);
                        order.push_back(i);
                    }
                    if (i == stop && throwing)
                        throw Failure("stop");
                    return i != stop;
                };
                if (throwing)
                    EXPECT_THROW(imaging::parallelFor(kCount, t, body), Failure);
                else
                    EXPECT_FALSE(imaging::parallelFor(kCount, t, body));
                for (int i = 0; i < kCount; ++i)
                    ASSERT_LE(visits.times[static_cast<std::size_t>(i)], 1) << "index " << i;
                EXPECT_EQ(visits.times[static_cast<std::size_t>(stop)], 1);
                if (t == 1) {
                    ASSERT_EQ(static_cast<int>(order.size()), stop + 1);
                    for (int i = 0; i <= stop; ++i)
                        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
                }
            }
}

// When every index throws, one exception comes out and every thread has been joined.
TEST(ParallelFor, OneExceptionWhenManyThrow) {
    for (const int t : {1, 2, 8}) {
        std::atomic<int> thrown{0};
        try {
            imaging::parallelFor(64, t, [&](int i, int) -> bool {
                ++thrown;
                throw std::out_of_range(std::to_string(i));
            });
            ADD_FAILURE() << "nothing thrown on " << t << " threads";
        } catch (const std::out_of_range&) {
        }
        EXPECT_GE(thrown, 1);
        EXPECT_LE(thrown, imaging::parallelThreads(64, t)) << "indices started after a throw";
    }
}

// A loop inside a loop, and loops from several threads at once, each run every index once and
// return: nobody waits for a helper that is busy elsewhere.
TEST(ParallelFor, NestedAndConcurrentLoopsFinish) {
    std::atomic<int> inner{0};
    imaging::parallelFor(8, 4, [&](int, int) {
        imaging::parallelFor(100, 4, [&](int, int) {
            ++inner;
            return true;
        });
        return true;
    });
    EXPECT_EQ(inner, 800);

    std::atomic<int> total{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < 4; ++c)
        callers.emplace_back([&] {
            for (int k = 0; k < 50; ++k)
                imaging::parallelFor(20, 3, [&](int, int) {
                    ++total;
                    return true;
                });
        });
    for (std::thread& t : callers)
        t.join();
    EXPECT_EQ(total, 4 * 50 * 20);
}

// Many short loops, as one per paint of a picture, reuse the same threads rather than start new
// ones each time: the kernel gives every new thread a new id, and the kept threads are never more
// than 64 beside the caller.
TEST(ParallelFor, LoopsReuseTheirThreads) {
    std::set<pid_t> seen;
    std::mutex mutex;
    for (int k = 0; k < 1000; ++k)
        imaging::parallelFor(16, 2, [&](int, int) {
            const std::lock_guard lock(mutex);
            seen.insert(gettid());
            return true;
        });
    EXPECT_LE(seen.size(), 65u) << "threads started for every loop";
}

} // namespace
