#include "engine/render/TextureCache.h"

#include <algorithm>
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

/// The loader decodes ahead of the engine thread, which hands the pictures to the backend, by so many bytes at most,
/// so that pictures do not pile up decoded while they wait for their turn: each is held twice while it is handed over,
/// and the largest go first, while few others are in memory yet.
constexpr size_t kDecodingAhead = size_t{16} << 20;

/// What a PNG's pixels take once decoded, from its header; 0 when it cannot be read, which the loader will tell.
size_t decodedBytes(const std::string& path) {
    constexpr size_t kSizeAt = 16;
    const std::optional<std::string> header = Files::readPart(path, kSizeAt, 8);
    if (!header || header->size() < 8) return 0;
    const auto read = [&](size_t at) {
        size_t value = 0;
        for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>((*header)[i]);
        return value;
    };
    return std::min<size_t>(read(0), Image::kMaxSide) * std::min<size_t>(read(4), Image::kMaxSide) * sizeof(Color4);
}

Worker& loader() {
    static Worker worker;
    return worker;
}

/// With `check`, packed pixels are checked and stay packed, and any other picture is decoded.
std::optional<TextureData> readPicture(const std::string& path, bool check) {
    std::optional<std::string> bytes = TextureData::readFile(path);
    if (!bytes) return std::nullopt;
    const std::optional<PixelSize> size = TextureData::measure(*bytes);
    if (!size) {
        logError("{}: not a whole PNG picture or packed pixels of at most {} pixels a side", TextureData::fileOf(path),
                 Image::kMaxSide);
        return std::nullopt;
    }
    TextureData data{path, *size, std::move(*bytes)};
    if (check && !data.check()) return std::nullopt;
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
        if (texture) texture->prepareUnlessPacked();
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
    // Without a backend, nothing is decoded until it is drawn.
    if (!TextureDevice::current()) return startRead(key, false, 0);
    const Read read{key, decodedBytes(key)};
    waiting_.insert(std::ranges::lower_bound(waiting_, read.bytes, {}, &Read::bytes), read);
    startReads();
}

void TextureCache::startReads() {
    while (!waiting_.empty() && (bytesDecoding_ == 0 || bytesDecoding_ + waiting_.back().bytes <= kDecodingAhead)) {
        const Read read = std::move(waiting_.back());
        waiting_.pop_back();
        bytesDecoding_ += read.bytes;
        startRead(read.path, true, read.bytes);
    }
}

void TextureCache::startRead(const std::string& path, bool check, size_t bytes) {
    loader().run([this, path, check, bytes] {
        Scheduler::post([this, path, bytes, data = readPicture(path, check)]() mutable {
            Texture* texture = data ? adopt(std::move(*data)) : nullptr;
            // To the backend at once, which frees the decoded pixels, before the loader is given more. Packed pixels
            // wait until they are drawn.
            if (texture) texture->prepareUnlessPacked();
            bytesDecoding_ -= bytes;
            startReads();
            const std::vector<Completion> completions = std::move(pending_.extract(path).mapped());
            for (const Completion& completion : completions) {
                if (completion) completion(texture);
            }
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
