#pragma once

#include "imaging/ParallelFor.h"

#include <functional>
#include <mutex>
#include <vector>

// Runs work(i) for i in [0, count) on `jobs` threads and hands each result to report(i, result)
// in index order, as soon as it and every earlier one are done: what is reported, and in which
// order, does not depend on the number of threads. Reports are made one at a time, under a
// lock, by whichever thread completed the run of finished results.
template <typename Result>
void runInOrder(int count, int jobs, const std::function<Result(int)>& work,
                const std::function<void(int, const Result&)>& report) {
    std::vector<Result> results(static_cast<std::size_t>(count));
    std::vector<char> done(static_cast<std::size_t>(count), 0);
    std::mutex mutex;
    int reported = 0;
    imaging::parallelFor(count, jobs, [&](int i, int) {
        Result result = work(i);
        const std::lock_guard lock(mutex);
        results[static_cast<std::size_t>(i)] = std::move(result);
        done[static_cast<std::size_t>(i)] = 1;
        while (reported < count && done[static_cast<std::size_t>(reported)]) {
            report(reported, results[static_cast<std::size_t>(reported)]);
            results[static_cast<std::size_t>(reported)] = Result{};
            ++reported;
        }
        return true;
    });
}
