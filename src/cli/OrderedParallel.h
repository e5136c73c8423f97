#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Runs work(i) for i in [0, count) on `jobs` threads and hands each result to report(i, result)
// in index order, as soon as it and every earlier one are done: what is reported, and in which
// order, does not depend on the number of threads.
template <typename Result>
void runInOrder(int count, int jobs, const std::function<Result(int)>& work,
                const std::function<void(int, const Result&)>& report) {
    std::vector<Result> results(static_cast<std::size_t>(count));
    std::vector<char> done(static_cast<std::size_t>(count), 0);
    std::atomic<int> next{0};
    std::mutex mutex;
    int reported = 0;
    auto worker = [&] {
        for (int i = next++; i < count; i = next++) {
            Result result = work(i);
            const std::lock_guard lock(mutex);
            results[static_cast<std::size_t>(i)] = std::move(result);
            done[static_cast<std::size_t>(i)] = 1;
            while (reported < count && done[static_cast<std::size_t>(reported)]) {
                report(reported, results[static_cast<std::size_t>(reported)]);
                results[static_cast<std::size_t>(reported)] = Result{};
                ++reported;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < std::min(jobs, count); ++t)
        threads.emplace_back(worker);
    worker();
    for (auto& thread : threads)
        thread.join();
}
