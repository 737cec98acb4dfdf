#pragma once

#include <functional>
#include <memory>

namespace engine {

/// A background thread that runs jobs one after another, in the order given. Hand results back with
/// `Scheduler::post`. A job is destroyed on the worker's thread, so it must move whatever holds a `RefPtr` into the
/// task that it posts.
class Worker {
public:
    Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// Finishes the jobs already given.
    ~Worker();

    void run(std::function<void()> job);
    /// Blocks until every job given so far has run.
    void wait();

    /// Waits for every worker in turn, oldest first.
    static void waitForAll();
    /// In lockstep, jobs run only while somebody waits for them, which makes a scripted run repeat exactly.
    static void setLockstep(bool lockstep);
    /// The processor time that the jobs of all workers have taken so far, in milliseconds of their own threads.
    static double getJobMilliseconds();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
