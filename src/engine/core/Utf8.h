#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// A trailing partial character is dropped; any other bad byte becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(char32_t character);
std::string encode(std::u32string_view text);

}  // namespace engine::utf8
