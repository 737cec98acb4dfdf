/*
 * Checks three helpers of the engine: random whole numbers, UTF-8 conversion and background
 * workers.
 */
#include <ctime>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/core/Worker.h"

namespace engine {
namespace {

TEST(RandomTest, BetweenReachesBothEndsAndNothingBeyond) {
    Random random;
    // The last range ends at 2,000,000,002, not far below the largest 32-bit int of 2,147,483,647.
    for (const int low : {-3, 0, 5, 2'000'000'000}) {
        std::set<int> seen;
        for (int i = 0; i < 1000; ++i) seen.insert(random.between(low, low + 2));
        EXPECT_EQ(seen, (std::set{low, low + 1, low + 2}));
    }
}

TEST(Utf8Test, DropsAPartialLastCharacterAndMarksOtherDamage) {
    EXPECT_EQ(utf8::encode(utf8::decode("aé灵😀")), "aé灵😀");
    // The two characters take 3 bytes each, so 5 bytes hold the first and a piece of the second.
    EXPECT_EQ(utf8::decode(std::string("灵炙").substr(0, 5)), U"灵");
    EXPECT_EQ(utf8::decode("\xe7z\xc0\x80\xff"), U"\ufffdz\ufffd\ufffd");
}

TEST(WorkerTest, InLockstepJobsRunInOrderOnlyWhileAwaited) {
    Worker::setLockstep(true);
    std::string order;
    Worker first;
    Worker second;
    second.run([&] { order += 'c'; });
    first.run([&] { order += 'a'; });
    first.run([&] { order += 'b'; });
    EXPECT_EQ(order, "");
    Worker::waitForAll();
    // Jobs run worker by worker, in the order of the workers' creation: c was queued first but
    // comes last.
    EXPECT_EQ(order, "abc");
    Worker::setLockstep(false);
}

TEST(WorkerTest, BooksTheProcessorTimeOfItsJobsAlone) {
    const auto spin = [](double milliseconds) {
        const auto now = [] {
            // Counts the time that this thread spends on the processor, so a pause forced by the
            // system cannot shorten the work.
            timespec time{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
            return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
        };
        for (const double start = now(); now() - start < milliseconds;) {
        }
    };
    Worker worker;
    const double before = Worker::getJobMilliseconds();
    spin(10);  // not a job
    EXPECT_EQ(Worker::getJobMilliseconds(), before);
    worker.run([&] { spin(20); });
    worker.wait();
    EXPECT_GE(Worker::getJobMilliseconds() - before, 20);
}

}  // namespace
}  // namespace engine
