#pragma once

#include <memory>
#include <string>

namespace engine {

/// Small typed settings in the save folder. A write persists by itself: the file is replaced atomically on a
/// background thread. A value is kept as text, so any getter reads what any setter stored.
class UserDefault {
public:
    static UserDefault* getInstance();

    bool getBool(const std::string& key, bool absent = false) const;
    int getInt(const std::string& key, int absent = 0) const;
    float getFloat(const std::string& key, float absent = 0) const;
    std::string getString(const std::string& key, const std::string& absent = {}) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    /// Finishes pending writes and forgets the values, so that the next use reads the save folder again.
    void close();

private:
    UserDefault();
    ~UserDefault();

    struct Store;
    std::unique_ptr<Store> store_;
};

}  // namespace engine
