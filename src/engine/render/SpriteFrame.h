#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/TexturePieces.h"

namespace engine {

struct PropertyList;

/// One picture: a whole texture, or a part of a sheet whose transparent margins may have been trimmed away.
class SpriteFrame : public Ref {
public:
    explicit SpriteFrame(Texture* texture);
    /// All in pixels, y down. `trim` is what was cut off at the left and the top; `sourceSize` the size before that.
    /// A sheet may hold pictures of another `density` than its texture's (0 for the texture's).
    SpriteFrame(Texture* texture, const Rect& texels, Vec2 trim, Size sourceSize, float density = 0);
    /// A picture of a sheet that comes in pieces, which is drawn from the page of the pieces once it is put there
    /// (`place`). `texels` are on the sheet.
    SpriteFrame(TexturePieces& pieces, int piece, const Rect& texels, Vec2 trim, Size sourceSize, float density = 0);
    ~SpriteFrame() override;

    /// Puts a picture of a sheet in pieces on its page, unless it is there already; any other is where it is. False,
    /// with a logged error, when it cannot be put there.
    bool place() { return !pieces_ || placed_ || pieces_->place(*this); }

    Texture& getTexture() const { return *texture_; }
    const Rect& getTexels() const { return texels_; }
    /// Pixels per point.
    float getDensity() const { return density_; }
    /// The untrimmed size, in points.
    Size getSize() const { return size_; }
    /// Where the texels lie in the untrimmed box, in points, y up.
    const Rect& getTrimmedRect() const { return trimmed_; }
    /// The texture pixel that shows at a point of the untrimmed box.
    Vec2 texelAt(Vec2 point) const;

private:
    friend class TexturePieces;

    RefPtr<Texture> texture_;
    Rect texels_;
    RefPtr<TexturePieces> pieces_;  ///< Of a sheet in pieces.
    int piece_ = -1;
    bool placed_ = false;
    float density_;
    Rect trimmed_;
    Size size_;
};

/// Finds pictures by name, whether they are files or frames of a sheet, and loads what is missing on demand.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Null, with a logged error, when there is no such picture. Keep the result in a `RefPtr`.
    SpriteFrame* get(const std::string& name);
    /// Whether `get` would find something. Cheap: loads nothing.
    bool exists(const std::string& name) const;
    /// Loads the frames of a sheet (".plist") ahead of their use. False, with a logged error, for a bad file.
    bool addSheet(const std::string& path);
    /// The picture file of a sheet (".plist"), which sheets may share; empty, with a logged error, for a bad sheet.
    static std::string getSheetPicture(const std::string& path);

    /// Forgets the frames that nothing uses, keeping those of a texture that is held. `TextureCache::purgeUnused` calls
    /// this.
    void purgeUnused();

private:
    bool addPieces(const std::string& path, const PropertyList& sheet, const std::string& picture);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_map<std::string, RefPtr<TexturePieces>> pieces_;  ///< By picture, of the sheets in pieces.
};

}  // namespace engine
