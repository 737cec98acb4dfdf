#pragma once

#include <memory>
#include <string>

namespace zeko::desktop {

/// The sole right to a save folder. The system takes it back when the process ends, however that happens.
class SaveFolder {
public:
    /// Makes the folder if need be. Null, with one logged error, when it cannot be written or is already in use.
    static std::unique_ptr<SaveFolder> claim(const std::string& path);

    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    ~SaveFolder();

private:
    explicit SaveFolder(int lockFile) : lockFile_(lockFile) {}

    int lockFile_;
};

}  // namespace zeko::desktop
