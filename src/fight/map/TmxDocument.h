#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Prelude.h"

namespace zeko {

/// The attributes or the properties of one TMX element. A missing key reads as 0 or as the empty text.
class TmxTable {
public:
    /// The first value given for a key stays.
    void add(std::string key, std::string value) { values_.emplace(std::move(key), std::move(value)); }

    bool has(std::string_view key) const { return values_.contains(key); }
    const std::string& text(std::string_view key) const;
    /// The leading integer of the text: "2.5" reads 2.
    int integer(std::string_view key) const;
    float number(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

struct TmxObject {
    /// "y" is already measured upwards from the map's bottom edge.
    TmxTable attributes;
    TmxTable properties;
    /// In map coordinates.
    std::vector<std::vector<Vec2>> polylines;

    Vec2 position() const { return {attributes.number("x"), attributes.number("y")}; }
    Size size() const { return {attributes.number("width"), attributes.number("height")}; }
};

struct TmxGroup {
    TmxTable attributes;
    TmxTable properties;
    std::vector<TmxObject> objects;

    const std::string& name() const { return attributes.text("name"); }
};

/// By the text of "firstgid": a tileset's attributes, then those of its picture.
using TmxTilesets = std::map<std::string, TmxTable>;

/// The part of a TMX file that stage maps use: tilesets of one picture each, and object groups.
struct TmxDocument {
    /// The root's attributes from "width" on.
    TmxTable attributes;
    Size size;
    TmxTilesets tilesets;
    std::vector<TmxGroup> groups;

    /// Logs what is wrong under the name `file`, and gives nothing, when the text is not a map.
    static std::optional<TmxDocument> parse(std::string_view xml, std::string_view file);
};

}  // namespace zeko
