/*
 * Claims a save folder by an exclusive lock on a file inside it. The open descriptor is the claim:
 * claim() hands it to the SaveFolder, whose destructor closes it and so drops the lock.
 */
#include "host/desktop/SaveFolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace zeko::desktop {

using engine::logError;

std::unique_ptr<SaveFolder> SaveFolder::claim(const std::string& path) {
    if (path.empty()) {
        logError("There is no folder for saves: name one with --user-dir");
        return nullptr;
    }
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    const int file = failure ? -1 : open((path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0 || access(path.c_str(), W_OK) != 0) {
        logError("Cannot write to the save folder {}: {}", path, failure ? failure.message() : std::strerror(errno));
        if (file >= 0) close(file);
        return nullptr;
    }
    std::unique_ptr<SaveFolder> folder(new SaveFolder(file));
    // Only EWOULDBLOCK means another holder; after any other failure the game still starts.
    // `folder` already owns the descriptor, so the early return closes it.
    if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        logError("The game is already running with the save folder {}", path);
        return nullptr;
    }
    return folder;
}

SaveFolder::~SaveFolder() {
    close(lockFile_);
}

}  // namespace zeko::desktop
