/*
 * Turns an XML property list into a tree of values and looks values up in it. The bytes come
 * through Files, tinyxml2 parses them, and a recursive walk from the element below plist fills one
 * node for each value. An element that does not fit ends the walk and is handed back up, so that
 * the log can give its line. Lookups answer with one shared empty value for whatever is absent, so
 * they can be chained without checks.
 */
#include "engine/io/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <tinyxml2.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

// Lookups return references, so the empty value has to live as long as the program.
const PropertyList kAbsent;

// GetText is null for an element without text, such as an empty string, and a std::string must not
// be built from null.
std::string textOf(const XMLElement& element) {
    return element.GetText() ? element.GetText() : "";
}

// The whole text has to be a finite number: "12" passes, while "12px", " 12", "inf" and empty text
// give nothing.
std::optional<float> parseNumber(const std::string& text) {
    float number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// Answers the element at fault, or null.
const XMLElement* parse(const XMLElement& element, PropertyList& value) {
    const std::string_view kind = element.Name();
    if (kind == "string") {
        value.text = textOf(element);
    } else if (kind == "true" || kind == "false") {
        value.number = kind == "true";
    } else if (kind == "integer" || kind == "real") {
        value.number = parseNumber(textOf(element));
        if (!value.number) return &element;
    } else if (kind == "array" || kind == "dict") {
        for (const XMLElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
            // The reference stays valid through the recursion, which adds to the item's own list
            // and not to this one.
            PropertyList& item = value.items.emplace_back();
            if (kind == "dict") {
                // A dictionary alternates keys and values, so each round takes two elements. A key
                // with nothing after it is itself the fault.
                if (std::string_view(child->Name()) != "key" || !child->NextSiblingElement()) return child;
                item.key = textOf(*child);
                child = child->NextSiblingElement();
            }
            if (const XMLElement* fault = parse(*child, item)) return fault;
        }
    } else {
        return &element;
    }
    return nullptr;
}

}  // namespace

std::optional<PropertyList> PropertyList::load(const std::string& path) {
    const std::optional<std::string> bytes = Files::read(path);
    if (!bytes) return std::nullopt;

    tinyxml2::XMLDocument document;
    document.Parse(bytes->data(), bytes->size());
    const XMLElement* root = tinyxml2::XMLHandle(document).FirstChildElement("plist").FirstChildElement().ToElement();
    if (document.Error() || !root) {
        logError("{}:{}: not a property list", path, std::max(document.ErrorLineNum(), 1));
        return std::nullopt;
    }
    PropertyList list;
    if (const XMLElement* fault = parse(*root, list)) {
        logError("{}:{}: bad <{}>", path, fault->GetLineNum(), fault->Name());
        return std::nullopt;
    }
    return list;
}

const PropertyList& PropertyList::operator[](std::string_view name) const {
    // Searches from the front, so the first of two equal keys wins.
    const auto found = std::ranges::find(items, name, &PropertyList::key);
    return found == items.end() ? kAbsent : *found;
}

const PropertyList& PropertyList::operator[](size_t index) const {
    return index < items.size() ? items[index] : kAbsent;
}

}  // namespace engine
