#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// The picture files that are loaded, by asset path.
class TextureCache {
public:
    using Completion = std::function<void(Texture*)>;

    static TextureCache& instance();

    /// Null, with a logged error, for a missing or malformed file.
    Texture* load(const std::string& path);
    /// Loads on a worker thread. `done` runs exactly once on the engine thread, never inline; with null on failure.
    void loadAsync(const std::string& path, Completion done);
    /// An autoreleased texture from a PNG or JPEG in memory, not cached. Null, with an error, when it is neither.
    static Texture* createFromBytes(std::string_view bytes, const std::string& name);

    bool contains(const std::string& path) const;
    /// Frees every picture and sheet that no node uses, and the fonts' glyph pages, which labels fill again with what
    /// they draw. A texture held elsewhere keeps its frames.
    void purgeUnused();

private:
    /// A picture to be read and decoded, with the bytes that its pixels take.
    struct Read {
        std::string path;
        size_t bytes;
    };

    Texture* adopt(TextureData data);
    /// Hands the loader the largest pictures waiting, as long as those decoded and not yet with the backend stay within
    /// a budget.
    void startReads();
    void startRead(const std::string& path, bool check, size_t bytes);

    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    std::unordered_map<std::string, std::vector<Completion>> pending_;  ///< Of the pictures being read.
    std::vector<Read> waiting_;                                         ///< For the loader, smallest first.
    size_t bytesDecoding_ = 0;  ///< Of the pictures with the loader, until the backend has them.
};

}  // namespace engine
