// The memory budget that batch jobs share: reservations that fit are held at once, a request
// waits while others hold too much and is served in its turn, a request larger than the whole
// budget runs alone, and each picture of a batch holds its share before it is decoded.
#include "Pictures.h"

#include "imaging/BatchWork.h"
#include "imaging/Limits.h"
#include "imaging/MemoryBudget.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using imaging::MemoryBudget;

// Waits, without a clock, until `ready` holds.
template <typename Condition> void waitUntil(Condition ready) {
    while (!ready())
        std::this_thread::yield();
}

TEST(MemoryBudget, ReservationsThatFitAreHeldAtOnceAndGivenBackWhenDestroyed) {
    MemoryBudget budget(100);
    {
        const MemoryBudget::Reservation a = budget.reserve(60);
        MemoryBudget::Reservation b = budget.reserve(40);
        EXPECT_EQ(budget.held(), 100);
        const MemoryBudget::Reservation moved = std::move(b);
        EXPECT_EQ(moved.bytes(), 40);
        EXPECT_EQ(budget.held(), 100);
    }
    EXPECT_EQ(budget.held(), 0);
    // Larger than the whole budget: held at once since nothing else is.
    const MemoryBudget::Reservation alone = budget.reserve(250);
    EXPECT_EQ(budget.held(), 250);
}

TEST(MemoryBudget, ARequestWaitsItsTurnAndForRoom) {
    MemoryBudget budget(100);
    std::optional<MemoryBudget::Reservation> first = budget.reserve(60);
    std::mutex mutex;
    std::vector<int> served;
    const auto ask = [&](int who, std::int64_t bytes) {
        return std::thread([&, who, bytes] {
            const MemoryBudget::Reservation r = budget.reserve(bytes);
            const std::lock_guard lock(mutex);
            served.push_back(who);
        });
    };
    // The large request fits neither beside the first nor with the small one, so the small one
    // is served only once the large one has recorded its turn and given its bytes back.
    std::thread large = ask(1, 70); // does not fit beside the first
    waitUntil([&] { return budget.waiting() == 1; });
    std::thread small = ask(2, 40); // would fit beside the first, but comes after the large one
    waitUntil([&] { return budget.waiting() == 2; });
    EXPECT_EQ(budget.held(), 60);
    {
        const std::lock_guard lock(mutex);
        EXPECT_TRUE(served.empty());
    }
    first.reset();
    large.join();
    small.join();
    EXPECT_EQ(served, (std::vector<int>{1, 2}));
    EXPECT_EQ(budget.held(), 0);
}

// Each picture of a batch asks the shared budget before it decodes anything: while other jobs
// hold all of it, the picture waits and nothing is written; once they are done it goes on.
TEST(MemoryBudget, ABatchPictureWaitsForTheSharedBudget) {
    QTemporaryDir folder;
    const QImage picture = pictures::pattern(QImage::Format_RGB32, 40, 30);
    const QString source = folder.filePath(QStringLiteral("source.png"));
    ASSERT_TRUE(picture.save(source));
    const std::function<QString(const QString&)> jobs[] = {
        [&](const QString& target) { return imaging::convertFile(source, target, {}); },
        [&](const QString& target) {
            imaging::MiniatureSize size;
            size.width = 20;
            return imaging::writeMiniature(source, target, size, imaging::ResampleFilter::Triangle,
                                           {}, 1, imaging::kOpenBudget);
        },
    };
    int n = 0;
    for (const auto& job : jobs) {
        const QString target = folder.filePath(QStringLiteral("out%1.bmp").arg(++n));
        std::optional<MemoryBudget::Reservation> others =
            MemoryBudget::batches().reserve(imaging::kBatchBudget);
        std::atomic<bool> done = false;
        QString error;
        std::thread worker([&] {
            error = job(target);
            done = true;
        });
        waitUntil([&] { return MemoryBudget::batches().waiting() == 1 || done; });
        EXPECT_FALSE(done) << "job " << n << " did not wait";
        EXPECT_FALSE(QFileInfo::exists(target));
        others.reset();
        worker.join();
        EXPECT_EQ(error, QString());
        EXPECT_TRUE(QFileInfo::exists(target));
        EXPECT_EQ(MemoryBudget::batches().held(), 0);
    }
}

} // namespace
