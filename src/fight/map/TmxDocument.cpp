/*
 * Turns the text of a TMX file into plain tables of strings, with numbers converted only when they
 * are asked for. The root's attributes come first, because every object needs the map's height to
 * turn its downward y into a height above the lower edge. Tilesets and object groups follow, and
 * groups and objects keep their order in the file. Absent keys read as an empty string or 0, so
 * callers that must tell absent from zero have to ask for the key itself.
 */
#include "fight/map/TmxDocument.h"

#include <cstdlib>
#include <sstream>

#include <fmt/format.h>
#include <tinyxml2.h>

namespace zeko {

namespace {

using tinyxml2::XMLAttribute;
using tinyxml2::XMLElement;

void addAttributesFrom(const XMLAttribute* attribute, TmxTable& table) {
    for (; attribute; attribute = attribute->Next()) table.add(attribute->Name(), attribute->Value());
}

/// Visits the first child of that name and those that follow it directly.
template <class Visit>
void forEachInRun(const XMLElement& parent, const char* name, Visit visit) {
    // Text and XML comments between the elements are passed over; only an element of another name
    // ends the run.
    for (auto* child = parent.FirstChildElement(name); child && std::string_view(child->Name()) == name;
         child = child->NextSiblingElement()) {
        visit(*child);
    }
}

TmxTable readProperties(const XMLElement& owner) {
    TmxTable table;
    const auto* properties = owner.FirstChildElement("properties");
    if (!properties) return table;
    for (auto* property = properties->FirstChildElement(); property; property = property->NextSiblingElement()) {
        const char* name = property->Attribute("name");
        const char* value = property->Attribute("value");
        // tinyxml2 gives null for an attribute that is absent, and a string cannot be made from
        // null.
        table.add(name ? name : "", value ? value : "");
    }
    return table;
}

/// `text` holds offsets from `origin` such as "0,0 100,-50", with y growing downwards.
std::vector<Vec2> readPoints(const char* text, Vec2 origin) {
    std::vector<Vec2> points;
    std::istringstream pairs(text);
    for (std::string pair; pairs >> pair;) {
        const size_t comma = pair.find(',');
        // A piece without a comma is dropped and the points around it become neighbours.
        if (comma == std::string::npos) continue;
        const float x = std::strtof(pair.c_str(), nullptr);
        const float y = std::strtof(pair.c_str() + comma + 1, nullptr);
        // With an origin of (40, 500), the pair "100,-50" becomes (140, 550).
        points.emplace_back(origin.x + x, origin.y - y);
    }
    return points;
}

TmxObject readObject(const XMLElement& element, float mapHeight) {
    TmxObject object;
    if (const char* y = element.Attribute("y")) {
        // In a map 640 high, a y of 200 is stored as "440", with at most six significant digits.
        // The raw y is added under the same key in the next step, so the order of the two matters.
        object.attributes.add("y", fmt::format("{:.6g}", mapHeight - std::strtof(y, nullptr)));
    }
    addAttributesFrom(element.FirstAttribute(), object.attributes);
    object.properties = readProperties(element);
    for (auto* polyline = element.FirstChildElement("polyline"); polyline; polyline = polyline->NextSiblingElement()) {
        if (const auto* points = polyline->FirstAttribute()) {
            // The points are relative to the object, so its attributes must have been filled in by
            // now for position() to work.
            object.polylines.push_back(readPoints(points->Value(), object.position()));
        }
    }
    return object;
}

TmxGroup readGroup(const XMLElement& element, float mapHeight) {
    TmxGroup group;
    addAttributesFrom(element.FirstAttribute(), group.attributes);
    group.properties = readProperties(element);
    for (auto* object = element.FirstChildElement("object"); object; object = object->NextSiblingElement()) {
        group.objects.push_back(readObject(*object, mapHeight));
    }
    return group;
}

TmxTable readTileset(const XMLElement& element) {
    TmxTable tileset;
    addAttributesFrom(element.FirstAttribute(), tileset);
    // The image's attributes join those of the tileset in one table, which is how addTile finds
    // source next to tilewidth.
    if (const auto* image = element.FirstChildElement("image")) addAttributesFrom(image->FirstAttribute(), tileset);
    return tileset;
}

}  // namespace

const std::string& TmxTable::text(std::string_view key) const {
    // Static, so that the returned reference stays valid after the call when the key is absent.
    static const std::string kMissing;
    const auto found = values_.find(key);
    return found == values_.end() ? kMissing : found->second;
}

int TmxTable::integer(std::string_view key) const {
    // strtol stops at the first character that does not fit: "12.7" gives 12, and text without a
    // leading number gives 0.
    return static_cast<int>(std::strtol(text(key).c_str(), nullptr, 10));
}

float TmxTable::number(std::string_view key) const {
    return std::strtof(text(key).c_str(), nullptr);
}

std::optional<TmxDocument> TmxDocument::parse(std::string_view xml, std::string_view file) {
    tinyxml2::XMLDocument parsed;
    parsed.Parse(xml.data(), xml.size());
    const XMLElement* root = parsed.RootElement();
    if (parsed.Error() || !root) {
        logError("{}:{}: the map is not well-formed XML", file, parsed.ErrorLineNum());
        return std::nullopt;
    }

    TmxDocument map;
    // Copies width and the attributes written after it; those before it are left out. A root
    // without width leaves the table empty and the size 0.
    addAttributesFrom(root->FindAttribute("width"), map.attributes);
    const auto extent = [&](const char* tiles, const char* tileSize) {
        return static_cast<float>(map.attributes.integer(tiles)) * static_cast<float>(map.attributes.integer(tileSize));
    };
    map.size = Size(extent("width", "tilewidth"), extent("height", "tileheight"));

    forEachInRun(*root, "tileset", [&](const XMLElement& element) {
        const TmxTable tileset = readTileset(element);
        // Keyed by the text of firstgid, the form in which objects name their gid; a later tileset
        // with the same firstgid replaces the earlier one.
        map.tilesets[tileset.text("firstgid")] = tileset;
    });
    forEachInRun(*root, "objectgroup",
                 [&](const XMLElement& element) { map.groups.push_back(readGroup(element, map.size.height)); });
    return map;
}

}  // namespace zeko
