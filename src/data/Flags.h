#pragma once

#include <string>

#include "engine/io/UserDefault.h"

// The yes-or-no user defaults that record what has happened once.
namespace zeko::flags {

inline bool isSet(const std::string& key) {
    return engine::UserDefault::getInstance()->getBool(key);
}
inline void set(const std::string& key) {
    engine::UserDefault::getInstance()->setBool(key, true);
}

/// Sets the flag, and answers whether it was still clear.
inline bool isFirstTime(const std::string& key) {
    if (isSet(key)) return false;
    set(key);
    return true;
}

}  // namespace zeko::flags
