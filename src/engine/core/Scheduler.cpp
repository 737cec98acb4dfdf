/*
 * Collects callbacks from different threads under a mutex and hands them out as one batch. Taking
 * the batch leaves an empty list behind, so tasks run, or are destroyed, with the lock already
 * released.
 */
#include "engine/core/Scheduler.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

// Never destroyed: a worker may still post while the process ends.
Queue& queue() {
    static auto* instance = new Queue;
    return *instance;
}

std::vector<std::function<void()>> takeTasks() {
    const std::lock_guard lock(queue().mutex);
    return std::exchange(queue().tasks, {});
}

}  // namespace

void Scheduler::post(std::function<void()> task) {
    if (!task) return;
    const std::lock_guard lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
}

void Scheduler::runPosted() {
    // A task may therefore post without deadlock; its post lands in the new list.
    for (const auto& task : takeTasks()) task();
}

bool Scheduler::hasPosted() {
    const std::lock_guard lock(queue().mutex);
    return !queue().tasks.empty();
}

void Scheduler::discardPosted() {
    takeTasks();
}

}  // namespace engine
