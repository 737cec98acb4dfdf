#include "engine/render/TextureCache.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Worker.h"
#include "engine/io/AssetIndex.h"
#include "engine/io/Files.h"
#include "engine/render/GlyphPages.h"
#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {

Worker& loader() {
    static Worker worker;
    return worker;
}

std::optional<TextureData> readPicture(const std::string& path, bool decode) {
    std::optional<std::string> bytes = Files::read(path);
    if (!bytes) return std::nullopt;
    const std::optional<PixelSize> size = Image::measurePng(*bytes);
    if (!size) {
        logError("{}: not a whole PNG picture of at most {} pixels a side", path, Image::kMaxSide);
        return std::nullopt;
    }
    TextureData data{path, *size, std::move(*bytes)};
    if (decode && !data.decode()) return std::nullopt;
    return data;
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::load(const std::string& path) {
    const std::string key(Files::canonical(path));
    if (const auto found = textures_.find(key); found != textures_.end()) return found->second;
    std::optional<TextureData> data = readPicture(key, false);
    return data ? adopt(std::move(*data)) : nullptr;
}

void TextureCache::loadAsync(const std::string& path, Completion done) {
    const auto finish = [](Texture* texture, const Completion& completion) {
        if (texture) texture->prepare();
        if (completion) completion(texture);
    };
    const std::string key(Files::canonical(path));
    if (contains(key)) {
        Scheduler::post([finish, texture = RefPtr(load(key)), done = std::move(done)] { finish(texture, done); });
        return;
    }
    // Sheets and rigs may share a page: it is read once for all who ask while it loads.
    std::vector<Completion>& waiting = pending_[key];
    waiting.push_back(std::move(done));
    if (waiting.size() > 1) return;
    const bool decode = TextureDevice::current() != nullptr;
    loader().run([this, finish, key, decode]() mutable {
        Scheduler::post([this, finish, key, data = readPicture(key, decode)]() mutable {
            Texture* texture = data ? adopt(std::move(*data)) : nullptr;
            const std::vector<Completion> completions = std::move(pending_.extract(key).mapped());
            for (const Completion& completion : completions) finish(texture, completion);
        });
    });
}

/// Keeps the texture that is there already, if another request got in first.
Texture* TextureCache::adopt(TextureData data) {
    const float density = AssetIndex::getDensity(data.name);
    RefPtr<Texture>& texture = textures_[data.name];
    if (!texture) texture = makeRef<Texture>(std::move(data), density);
    return texture;
}

Texture* TextureCache::createFromBytes(std::string_view bytes, const std::string& name) {
    Image image = Image::decode(bytes, name);
    return image.isEmpty() ? nullptr : make<Texture>(std::move(image));
}

bool TextureCache::contains(const std::string& path) const {
    return textures_.contains(std::string(Files::canonical(path)));
}

void TextureCache::purgeUnused() {
    GlyphPages::clearAll();
    SpriteFrameCache::instance().purgeUnused();
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace engine
