#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list. Whatever is absent or of another kind reads as empty.
struct PropertyList {
    /// Nothing, with a logged error that names the file and line, when it is missing or malformed.
    static std::optional<PropertyList> load(const std::string& path);

    /// A dictionary's value for a key.
    const PropertyList& operator[](std::string_view name) const;
    /// An array's item.
    const PropertyList& operator[](size_t index) const;

    std::string key;  ///< Set in the items of a dictionary.
    std::string text;
    std::optional<float> number;  ///< Always finite. True is 1 and false 0.
    std::vector<PropertyList> items;
};

}  // namespace engine
