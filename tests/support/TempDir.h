#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

/// A fresh folder that is deleted with this object.
class TempDir {
public:
    TempDir() : path_((std::filesystem::temp_directory_path() / "zeko2-test-XXXXXX").string()) {
        if (!mkdtemp(path_.data())) std::abort();
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }

    /// Writes a file inside the folder and answers its full path.
    std::string write(const std::string& name, std::string_view bytes) const {
        const auto file = std::filesystem::path(path_) / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

private:
    std::string path_;
};
