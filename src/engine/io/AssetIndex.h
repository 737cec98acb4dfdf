#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The content builder's "index.json", which lets anything be loaded on demand. Safe on any thread.
class AssetIndex {
public:
    /// The path of the sheet (".plist") that holds a frame; null for a loose or unknown picture.
    static const std::string* findSheet(std::string_view frameName);
    /// The path of an armature's file; null when unknown.
    static const std::string* findArmature(std::string_view name);
    /// Pixels per point of a picture file; 1 when not listed.
    static float getDensity(std::string_view picturePath);

    /// Makes the next look-up read the index again; `Files::setResourceFolder` calls it.
    static void invalidate();
};

}  // namespace engine
