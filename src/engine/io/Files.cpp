/*
 * Resolves asset paths against a resource folder and reads or writes files through POSIX
 * descriptors. Relative paths lose an optional "res/" prefix and are joined to the resource
 * folder, while absolute paths are used as they are. Whether a relative path exists is remembered;
 * reads always go to the disk. Failed reads and writes are logged with the system's error text and
 * reported through the return value.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/AssetIndex.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::string resources = "build/res/";
    std::string writable = "./";
    std::mutex existenceMutex;
    // Remembers misses too: a relative path found absent stays absent until the resource folder is
    // set again.
    std::map<std::string, bool, std::less<>> existence;
};

Folders& folders() {
    static auto* instance = new Folders;
    return *instance;
}

// Paths are joined by plain concatenation, so the folder has to end with a slash.
std::string withSlash(const std::string& folder) {
    return folder.ends_with('/') ? folder : folder + '/';
}

bool isFile(const fs::path& path) {
    // With an error code, a missing or unreachable path answers false instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// Reads `errno`, so call it before any other system call can overwrite the value.
std::string lastError() {
    return std::generic_category().message(errno);
}

class Descriptor {
public:
    // A failed open leaves a negative descriptor, which makes the methods below answer false. The
    // mode matters only when the file is created.
    Descriptor(const std::string& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    bool readAll(std::string& bytes) const {
        char block[1 << 16];
        while (fd_ >= 0) {
            const ssize_t count = ::read(fd_, block, sizeof block);
            if (count == 0) return true;
            // An interrupted read is tried again; any other error ends in failure.
            if (count < 0 && errno != EINTR) break;
            if (count > 0) bytes.append(block, count);
        }
        return false;
    }

    bool readAt(size_t offset, size_t length, std::string& bytes) const {
        struct stat status {};
        if (fd_ < 0 || ::fstat(fd_, &status) != 0) return false;
        const auto size = static_cast<size_t>(status.st_size);
        // Clamps to the file: with 100 bytes, offset 80 and length 50 give 20, and offset 120
        // gives 0. The inner `min` keeps the unsigned subtraction from wrapping.
        bytes.resize(std::min(length, size - std::min(offset, size)));
        length = bytes.size();
        size_t done = 0;
        while (fd_ >= 0 && done < length) {
            const ssize_t count = ::pread(fd_, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
            // The file has become shorter since its size was taken; what was read so far is kept.
            if (count == 0) break;
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) done += count;
        }
        bytes.resize(done);
        return fd_ >= 0;
    }

    bool writeAndSync(std::string_view bytes) const {
        while (fd_ >= 0 && !bytes.empty()) {
            const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            // A write may accept only part of the data, so the loop goes on with the rest.
            if (count > 0) bytes.remove_prefix(count);
        }
        return fd_ >= 0 && ::fsync(fd_) == 0;
    }

private:
    int fd_;
};

}  // namespace

void Files::setResourceFolder(const std::string& folder) {
    folders().resources = withSlash(folder);
    folders().existence.clear();
    AssetIndex::invalidate();
}

std::optional<std::string> Files::findResourceFolder() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const char* place : {"res", "../res", "../share/zeko2/res"}) {
        const fs::path folder = (programFolder / place).lexically_normal();
        // The first folder that holds an index wins. For a program in /opt/game/bin, "../res"
        // becomes /opt/game/res.
        if (isFile(folder / "index.json")) return folder.string();
    }
    return std::nullopt;
}

void Files::setWritablePath(const std::string& folder) {
    // Absolute, or a file in it would be taken for an asset.
    std::error_code ignored;
    folders().writable = withSlash(fs::absolute(folder, ignored).string());
}

const std::string& Files::getWritablePath() {
    return folders().writable;
}

// "res/ui/a.png" and "ui/a.png" both give "ui/a.png". The answer is a view into the argument and
// must not outlive it.
std::string_view Files::canonical(std::string_view path) {
    constexpr std::string_view kPrefix = "res/";
    return path.starts_with(kPrefix) ? path.substr(kPrefix.size()) : path;
}

std::string Files::fullPath(std::string_view path) {
    return path.starts_with('/') ? std::string(path) : folders().resources + std::string(canonical(path));
}

bool Files::exists(std::string_view path) {
    if (path.starts_with('/')) return isFile(path);
    const std::lock_guard lock(folders().existenceMutex);
    auto known = folders().existence.find(path);
    // The disk is asked with the lock held, so threads asking for the same new path check it once.
    if (known == folders().existence.end()) known = folders().existence.emplace(path, isFile(fullPath(path))).first;
    return known->second;
}

std::optional<std::string> Files::read(std::string_view path) {
    const Descriptor file(fullPath(path), O_RDONLY);
    std::string bytes;
    // An empty file is a success and gives an empty string, not `nullopt`.
    if (file.readAll(bytes)) return bytes;
    logError("cannot read {}: {}", path, lastError());
    return std::nullopt;
}

std::optional<std::string> Files::readPart(std::string_view path, size_t offset, size_t length) {
    const Descriptor file(fullPath(path), O_RDONLY);
    std::string bytes;
    // A part that reaches past the end comes back shorter, or empty, without an error.
    if (file.readAt(offset, length, bytes)) return bytes;
    logError("cannot read {}: {}", path, lastError());
    return std::nullopt;
}

bool Files::writeAtomically(const std::string& fullPath, std::string_view bytes) {
    // Placed beside the target, so the rename stays within one folder and replaces the old file in
    // one step.
    const std::string temporary = fullPath + ".tmp";
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The data is synced before the rename, so the final name never refers to contents not yet
    // written out.
    if (file.writeAndSync(bytes) && ::rename(temporary.c_str(), fullPath.c_str()) == 0) return true;
    // Logged before the clean-up, which could change `errno`.
    logError("cannot write {}: {}", fullPath, lastError());
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace engine
