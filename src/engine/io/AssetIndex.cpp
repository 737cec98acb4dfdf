/*
 * Answers look-ups from a JSON index that is read on first use and then kept in memory. Each
 * look-up fetches the shared index under a mutex, strips the resource prefix from the key and
 * searches one section. Invalidating drops the index, and the next look-up reads it again.
 */
#include "engine/io/AssetIndex.h"

#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr const char* kIndexPath = "index.json";

// The transparent comparison allows look-ups by `string_view` without building a string.
template <typename T>
using Section = std::map<std::string, T, std::less<>>;

struct Index {
    Section<std::string> frames;
    Section<std::string> armatures;
    Section<float> densities;
};

std::mutex indexMutex;
const Index* loadedIndex = nullptr;  // outlives every static that may still ask for an asset

Index readIndex() {
    if (!Files::exists(kIndexPath)) return {};
    try {
        const auto json = nlohmann::json::parse(Files::read(kIndexPath).value_or("{}"));
        // An absent section becomes an empty map; a section of the wrong type throws and is caught
        // below.
        return {json.value("frames", Section<std::string>()), json.value("armatures", Section<std::string>()),
                json.value("densities", Section<float>())};
    } catch (const nlohmann::json::exception& error) {
        logError("{} is malformed: {}", kIndexPath, error.what());
        return {};
    }
}

const Index& index() {
    const std::lock_guard lock(indexMutex);
    // An empty result is kept as well, so a missing or malformed index is not read again for each
    // look-up.
    if (!loadedIndex) loadedIndex = new Index(readIndex());
    return *loadedIndex;
}

template <typename T>
const T* find(const Section<T>& section, std::string_view key) {
    const auto entry = section.find(Files::canonical(key));
    return entry == section.end() ? nullptr : &entry->second;
}

}  // namespace

const std::string* AssetIndex::findSheet(std::string_view frameName) {
    return find(index().frames, frameName);
}

const std::string* AssetIndex::findArmature(std::string_view name) {
    return find(index().armatures, name);
}

float AssetIndex::getDensity(std::string_view picturePath) {
    const float* density = find(index().densities, picturePath);
    return density && *density > 0 ? *density : 1;
}

void AssetIndex::invalidate() {
    const std::lock_guard lock(indexMutex);
    // Pointers answered by `findSheet` and `findArmature` point into this object and end with it.
    delete loadedIndex;
    loadedIndex = nullptr;
}

}  // namespace engine
