/*
 * Finds pictures by name and converts between a frame's box, in points with y up, and its
 * texture's pixels, with y down. A name is looked up among the frames held, then in its canonical
 * form, then through the sheet that lists it, and last as a file. Sheets come as one texture or in
 * pieces, and the figures of both pass the same check. The cache shares ownership of its frames
 * until `purgeUnused`, so a caller that keeps one needs its own reference.
 */
#include "engine/render/SpriteFrame.h"

#include <optional>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/io/AssetIndex.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

struct FrameFigures {
    Rect texels;
    Vec2 trim;
    Size source;
    float density;
};

/// Nothing when a figure is missing or the frame is not within `all`.
std::optional<FrameFigures> readFigures(const PropertyList& entry, const Rect& all) {
    // A missing figure reads as -1, which the checks below refuse. A missing density reads as 0
    // instead, which stands for the texture's own.
    const auto figure = [&](std::string_view key) { return entry[key].number.value_or(-1); };
    const Rect texels(figure("x"), figure("y"), figure("w"), figure("h"));
    const Vec2 trim(figure("offsetX"), figure("offsetY"));
    const Size source(figure("sourceW"), figure("sourceH"));
    const float density = entry["density"].number.value_or(0);
    const bool sound = texels.size.width > 0 && texels.size.height > 0 && all.contains(texels.origin) &&
                       all.contains({texels.maxX(), texels.maxY()}) && trim.x >= 0 && trim.y >= 0 && source.width > 0 &&
                       source.height > 0 && density >= 0;
    return sound ? std::optional(FrameFigures{texels, trim, source, density}) : std::nullopt;
}

/// Null when a figure is missing or the frame is not on its texture.
RefPtr<SpriteFrame> readFrame(const PropertyList& entry, Texture* texture) {
    const std::optional<FrameFigures> figures = readFigures(entry, texture->getTexels());
    return figures ? makeRef<SpriteFrame>(texture, figures->texels, figures->trim, figures->source, figures->density)
                   : nullptr;
}

}  // namespace

// `texture` must not be null. Nothing is trimmed, and the density left at 0 becomes the texture's.
SpriteFrame::SpriteFrame(Texture* texture)
    : SpriteFrame(texture, texture->getTexels(), {}, texture->getTexels().size) {}

// `size_` is divided by `density_`, which is ready because the class declares it earlier; the
// order of the fields matters.
SpriteFrame::SpriteFrame(Texture* texture, const Rect& texels, Vec2 trim, Size sourceSize, float density)
    : texture_(texture),
      texels_(texels),
      density_(density > 0 ? density : texture->getDensity()),
      size_(sourceSize / density_) {
    // Turns y up: with a source 100 high, 10 cut off at the top and 60 kept, the lower edge is at
    // 100 - 10 - 60 = 30, or 15 points at density 2.
    const Vec2 corner(trim.x, sourceSize.height - trim.y - texels.size.height);
    trimmed_ = {corner / density_, texels.size / density_};
}

SpriteFrame::SpriteFrame(TexturePieces& pieces, int piece, const Rect& texels, Vec2 trim, Size sourceSize,
                         float density)
    : SpriteFrame(&pieces.getPage(), texels, trim, sourceSize, density) {
    pieces_ = &pieces;
    piece_ = piece;
}

SpriteFrame::~SpriteFrame() {
    if (pieces_) pieces_->forget(*this);
}

// The top left of the trimmed rect gives the texels' origin; at density 2, 5 points further down
// is 10 pixels further down. Points outside the trimmed rect are not clamped.
Vec2 SpriteFrame::texelAt(Vec2 point) const {
    return texels_.origin + Vec2(point.x - trimmed_.minX(), trimmed_.maxY() - point.y) * density_;
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

SpriteFrame* SpriteFrameCache::get(const std::string& name) {
    // A frame from a sheet in pieces may be known but not yet on its page, so it is placed as it
    // is asked for, and a failure gives null although the frame is held.
    const auto onPage = [](SpriteFrame* frame) { return frame->place() ? frame : nullptr; };
    if (const auto found = frames_.find(name); found != frames_.end()) return onPage(found->second);
    if (const std::string_view canonical = Files::canonical(name); canonical != name)
        return get(std::string(canonical));

    if (const std::string* sheet = AssetIndex::findSheet(name)) {
        // The result can be ignored: a sheet that fails at one frame keeps those before it, and
        // the wanted one may be among them.
        addSheet(*sheet);
        if (const auto found = frames_.find(name); found != frames_.end()) return onPage(found->second);
        logError("{}: the picture is not in its sheet {}", name, *sheet);
        return nullptr;
    }
    Texture* texture = TextureCache::instance().load(name);
    if (!texture) return nullptr;
    return frames_[name] = makeRef<SpriteFrame>(texture);
}

bool SpriteFrameCache::exists(const std::string& name) const {
    return frames_.contains(name) || AssetIndex::findSheet(Files::canonical(name)) || Files::exists(name);
}

std::string SpriteFrameCache::getSheetPicture(const std::string& path) {
    const std::optional<PropertyList> sheet = PropertyList::load(path);
    std::string picture = sheet ? (*sheet)["texture"].text : "";
    if (sheet && picture.empty()) logError("{}: the sheet names no texture", path);
    return picture;
}

bool SpriteFrameCache::addSheet(const std::string& path) {
    const std::optional<PropertyList> sheet = PropertyList::load(path);
    if (!sheet) return false;
    const std::string& picture = (*sheet)["texture"].text;
    if (!picture.empty() && TexturePieces::exists(picture)) return addPieces(path, *sheet, picture);
    Texture* texture = picture.empty() ? nullptr : TextureCache::instance().load(picture);
    if (!texture) {
        logError("{}: the sheet has no usable texture", path);
        return false;
    }
    for (const PropertyList& entry : (*sheet)["frames"].items) {
        RefPtr<SpriteFrame> frame = readFrame(entry, texture);
        if (!frame) {
            logError("{}: frame \"{}\" is incomplete or not on the texture", path, entry.key);
            return false;
        }
        // A name already held keeps its frame, so adding a sheet again does not replace frames in
        // use.
        frames_.try_emplace(entry.key, std::move(frame));
    }
    return true;
}

bool SpriteFrameCache::addPieces(const std::string& path, const PropertyList& sheet, const std::string& picture) {
    const std::string key(Files::canonical(picture));
    // This makes an empty entry for a new key. It has to be erased if opening fails, since
    // `purgeUnused` dereferences every entry.
    RefPtr<TexturePieces>& pieces = pieces_[key];
    if (!pieces) pieces = TexturePieces::open(key, AssetIndex::getDensity(key));
    if (!pieces) {
        pieces_.erase(key);
        logError("{}: the sheet has no usable pieces", path);
        return false;
    }
    // Figures are checked against the sheet and not the page, because the texels of these frames
    // are given on the sheet.
    const PixelSize size = pieces->getSheetSize();
    for (const PropertyList& entry : sheet["frames"].items) {
        if (frames_.contains(entry.key)) continue;
        const std::optional<FrameFigures> figures = readFigures(entry, {0, 0, size.width, size.height});
        const std::optional<int> piece = figures ? pieces->find(figures->texels) : std::nullopt;
        if (!piece) {
            logError("{}: frame \"{}\" is incomplete or not among the pieces of {}", path, entry.key,
                     pieces->getPath());
            return false;
        }
        frames_.emplace(entry.key, makeRef<SpriteFrame>(*pieces, *piece, figures->texels, figures->trim,
                                                        figures->source, figures->density));
    }
    return true;
}

// Works texture by texture: first counts the frames held here and notes which are used elsewhere,
// then looks for textures with further holders, and erases last.
void SpriteFrameCache::purgeUnused() {
    // A sheet that stays in memory for one frame's sake keeps them all, which saves reading it again. So does one
    // that is held for itself, beyond its frames here and the texture cache.
    std::unordered_map<const Texture*, int> holdersHere;
    std::unordered_set<const Texture*> used;
    for (const auto& [name, frame] : frames_) {
        ++holdersHere[&frame->getTexture()];
        // One reference is the cache's own; a second means that someone else holds the frame.
        if (frame->getReferenceCount() > 1) used.insert(&frame->getTexture());
    }
    for (const auto& [texture, frames] : holdersHere) {
        // With 3 frames here, 4 references are accounted for, one of them the texture cache's; a
        // fifth comes from another holder.
        if (texture->getReferenceCount() > frames + 1) used.insert(texture);
    }
    std::erase_if(frames_, [&](const auto& entry) { return !used.contains(&entry.second->getTexture()); });
    // Pieces go when their page is not in use, which includes pieces with no frame left here.
    std::erase_if(pieces_, [&](const auto& entry) { return !used.contains(&entry.second->getPage()); });
}

}  // namespace engine
