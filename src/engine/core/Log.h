#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

// Safe on any thread. An error means that content, the save or the code is wrong: it fails a playtest.
namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

void writeLog(LogLevel level, std::string_view message);

template <typename... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the errors logged while it exists, for tests and tools. Only the newest recorder hears an error.
class ErrorRecorder {
public:
    ErrorRecorder();
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;
    ~ErrorRecorder();

    bool empty() const;
    bool contains(std::string_view text) const;
    /// Answers the errors so far and forgets them.
    std::vector<std::string> take();

private:
    friend void writeLog(LogLevel, std::string_view);

    std::vector<std::string> errors_;
};

}  // namespace engine
