#include "host/desktop/DatabaseInstaller.h"

#include <filesystem>

#include "data/SqliteUtil.h"
#include "engine/io/Files.h"

namespace zeko::desktop {
namespace {

namespace fs = std::filesystem;

bool place(const std::string& target, std::string_view bytes) {
    // SQLite would replay the journal of an earlier file into this one.
    std::error_code ignored;
    fs::remove(target + "-journal", ignored);
    return Files::writeAtomically(target, bytes);
}

bool installGameData() {
    const auto packaged = Files::read(kGameDataFile);
    if (!packaged) return false;
    const std::string target = Files::getWritablePath() + kGameDataFile;
    return (Files::exists(target) && Files::read(target) == packaged) || place(target, *packaged);
}

bool installSave() {
    const std::string target = Files::getWritablePath() + kSaveFile;
    // Whatever is there stays, even a link to a drive that is not mounted or a file that cannot be examined.
    std::error_code ignored;
    if (fs::symlink_status(target, ignored).type() != fs::file_type::not_found) return true;
    const auto packaged = Files::read(kSaveFile);
    return packaged && place(target, *packaged);
}

}  // namespace

bool installDatabases() {
    std::error_code ignored;  // The write that follows reports a folder that could not be made.
    fs::create_directories(Files::getWritablePath(), ignored);
    return installGameData() && installSave();
}

}  // namespace zeko::desktop
