#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Assets and the save folder. Set the two folders before anything else starts; the rest is safe on any thread.
///
/// An asset path is relative to the resource folder, with or without a leading "res/". Absolute paths pass through.
class Files {
public:
    static void setResourceFolder(const std::string& folder);
    /// Looks for built assets around the running program: in a build tree, or as installed.
    static std::optional<std::string> findResourceFolder();
    static void setWritablePath(const std::string& folder);
    /// Ends in "/".
    static const std::string& getWritablePath();

    /// The one spelling of an asset's path, fit to be a cache key.
    static std::string_view canonical(std::string_view path);
    static std::string fullPath(std::string_view path);
    /// Cheap: the answer for an asset is remembered.
    static bool exists(std::string_view path);
    /// Logs an error that names the file when it cannot be read.
    static std::optional<std::string> read(std::string_view path);
    /// Up to `length` bytes from `offset` on, fewer where the file ends. Logs an error as `read` does.
    static std::optional<std::string> readPart(std::string_view path, size_t offset, size_t length);
    /// Replaces the file whole or not at all, and logs a failure.
    static bool writeAtomically(const std::string& fullPath, std::string_view bytes);
};

}  // namespace engine
