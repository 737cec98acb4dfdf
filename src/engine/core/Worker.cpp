#include "engine/core/Worker.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <malloc.h>

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<Worker*> workers;
};

Registry& registry() {
    static auto* instance = [] {
        // What the workers load, mostly pictures, is freed on the engine thread. In a heap of their own, that memory
        // would stay with the process, unused. Blocks as large as a picture go back to the system when freed, rather
        // than leaving holes in the heap that the next scene's pictures do not fit.
        mallopt(M_ARENA_MAX, 1);
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
        return new Registry;
    }();
    return *instance;
}

std::atomic<bool> inLockstep = false;
std::atomic<int64_t> jobNanoseconds = 0;

int64_t threadNanoseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

struct Worker::State {
    bool mayRun() const { return !jobs.empty() && (!inLockstep || waiters > 0 || stopping); }

    void serve() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return mayRun() || stopping; });
            if (jobs.empty()) return;
            auto job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            const int64_t start = threadNanoseconds();
            job();
            job = nullptr;
            jobNanoseconds += threadNanoseconds() - start;
            lock.lock();
            busy = false;
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    int waiters = 0;
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};

Worker::Worker() : state_(std::make_unique<State>()) {
    const std::lock_guard lock(registry().mutex);
    registry().workers.push_back(this);
}

Worker::~Worker() {
    {
        const std::scoped_lock lock(registry().mutex, state_->mutex);
        std::erase(registry().workers, this);
        state_->stopping = true;
    }
    state_->changed.notify_all();
    if (state_->thread.joinable()) state_->thread.join();
}

void Worker::run(std::function<void()> job) {
    const std::lock_guard lock(state_->mutex);
    state_->jobs.push_back(std::move(job));
    if (!state_->thread.joinable()) state_->thread = std::thread(&State::serve, state_.get());
    state_->changed.notify_all();
}

void Worker::wait() {
    std::unique_lock lock(state_->mutex);
    const auto idle = [this] { return state_->jobs.empty() && !state_->busy; };
    if (idle()) return;
    ++state_->waiters;
    state_->changed.notify_all();
    state_->changed.wait(lock, idle);
    --state_->waiters;
}

void Worker::waitForAll() {
    // The registry is not held while waiting, since a job may create a worker.
    for (size_t i = 0;; ++i) {
        std::unique_lock lock(registry().mutex);
        if (i >= registry().workers.size()) return;
        Worker* worker = registry().workers[i];
        lock.unlock();
        worker->wait();
    }
}

double Worker::getJobMilliseconds() {
    return static_cast<double>(jobNanoseconds.load()) / 1e6;
}

void Worker::setLockstep(bool lockstep) {
    waitForAll();
    inLockstep = lockstep;
}

}  // namespace engine
