/*
 * Writes messages to a coloured stderr console and copies errors into the most recently created
 * recorder still alive. One state object, built on first use, holds the console, the recorder list
 * and a mutex. Recorders enter the list when constructed and leave it when destroyed; the mutex
 * guards the list as well as the errors stored in each recorder.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

struct LogState {
    LogState() : console("zeko2", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()) {
        console.set_pattern("%^%l%$: %v");
        // The variable only has to exist: even an empty value turns debug messages on.
        console.set_level(std::getenv("ZEKO_DEBUG") ? spdlog::level::debug : spdlog::level::info);
    }

    spdlog::logger console;
    std::mutex recorderMutex;
    std::vector<ErrorRecorder*> recorders;
};

// Never destroyed, so that other statics can log while they go.
LogState& state() {
    static auto* instance = new LogState;
    return *instance;
}

spdlog::level::level_enum toSpdlog(LogLevel level) {
    // Indexed by the value of `LogLevel`, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void writeLog(LogLevel level, std::string_view message) {
    state().console.log(toSpdlog(level), message);
    if (level != LogLevel::Error) return;
    const std::lock_guard lock(state().recorderMutex);
    if (!state().recorders.empty()) state().recorders.back()->errors_.emplace_back(message);
}

ErrorRecorder::ErrorRecorder() {
    const std::lock_guard lock(state().recorderMutex);
    state().recorders.push_back(this);
}

ErrorRecorder::~ErrorRecorder() {
    const std::lock_guard lock(state().recorderMutex);
    // Erases by value, so recorders may go in any order; the newest one left hears the next error.
    std::erase(state().recorders, this);
}

bool ErrorRecorder::empty() const {
    const std::lock_guard lock(state().recorderMutex);
    return errors_.empty();
}

bool ErrorRecorder::contains(std::string_view text) const {
    const std::lock_guard lock(state().recorderMutex);
    return std::ranges::any_of(errors_, [text](const std::string& error) { return error.find(text) != error.npos; });
}

std::vector<std::string> ErrorRecorder::take() {
    const std::lock_guard lock(state().recorderMutex);
    return std::exchange(errors_, {});
}

}  // namespace engine
