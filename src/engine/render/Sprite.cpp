/*
 * Draws a picture over the node's content size in up to nine quads. `splitAxis` cuts each axis
 * into three bands, each pairing a stretch of the picture with a stretch of the node, and `draw`
 * crosses rows with columns. A plain stretch takes the same path with caps of zero, which leaves
 * the middle band alone.
 */
#include "engine/render/Sprite.h"

#include <array>

namespace engine {
namespace {

/// One column or row of a nine-patch: which stretch of the picture goes where.
struct Band {
    float sourceFrom, sourceTo;
    float targetFrom, targetTo;

    bool isEmpty() const { return targetTo <= targetFrom || sourceTo <= sourceFrom; }

    // Cuts the source in proportion: 0..10 shown over 0..20 and cropped to 5..20 keeps 2.5..10. A
    // crop wholly outside the band leaves its ends reversed, which `isEmpty` reports.
    void cropTo(float from, float to) {
        // An empty band could divide by zero below.
        if (isEmpty()) return;
        const float sourcePerTarget = (sourceTo - sourceFrom) / (targetTo - targetFrom);
        from = std::max(from, targetFrom);
        to = std::min(to, targetTo);
        *this = {sourceFrom + (from - targetFrom) * sourcePerTarget, sourceTo - (targetTo - to) * sourcePerTarget, from,
                 to};
    }
};

/// `cropFrom` and `cropTo` are fractions of the target.
std::array<Band, 3> splitAxis(float source, float target, float nearCap, float farCap, float cropFrom, float cropTo) {
    // Caps that meet would leave nothing to stretch.
    constexpr float kThinnestMiddle = 0.01f;
    const float caps = nearCap + farCap;
    // Caps of 30 and 10 on a target of 20 are halved to 15 and 5, and the middle is empty. Their
    // source stretches stay whole, so they are squeezed and not cut.
    const float shrink = caps > target ? target / caps : 1;
    const float middleFrom = nearCap * shrink;
    const float middleTo = target - farCap * shrink;
    std::array<Band, 3> bands{{{0, nearCap, 0, middleFrom},
                               {nearCap, std::max(source - farCap, nearCap + kThinnestMiddle), middleFrom, middleTo},
                               {source - farCap, source, middleTo, target}}};
    for (Band& band : bands) band.cropTo(cropFrom * target, cropTo * target);
    return bands;
}

}  // namespace

Sprite* Sprite::create(const std::string& picture) {
    Sprite* sprite = create();
    sprite->setPicture(picture);
    return sprite;
}

Sprite* Sprite::create(SpriteFrame* frame) {
    return make<Sprite>(frame);
}

Sprite::Sprite(SpriteFrame* frame) {
    setAnchorPoint(kAnchorCenter);
    setFrame(frame);
}

void Sprite::setPicture(const std::string& name) {
    setFrame(name.empty() ? nullptr : SpriteFrameCache::instance().get(name));
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    // Overwrites any size set before, so a stretched sprite needs its size set after its picture.
    setContentSize(getPictureSize());
}

void Sprite::setTexture(Texture* texture) {
    setFrame(texture ? make<SpriteFrame>(texture) : nullptr);
}

Size Sprite::getPictureSize() const {
    return frame_ ? frame_->getSize() : Size();
}

Sprite* Sprite::clonePicture() const {
    Sprite* clone = create(frame_);
    // `create` has just set the picture's own size. Crop, shader and blend mode are not carried
    // over.
    clone->setContentSize(getContentSize());
    clone->insets_ = insets_;
    clone->flippedX_ = flippedX_;
    clone->flippedY_ = flippedY_;
    return clone;
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!frame_) return;
    const Size size = getContentSize();
    const Size picture = frame_->getSize();
    Affine transform = toWorld;
    // Sends x to width - x within the content box. Crop and caps are worked out before the flip
    // and are mirrored with the picture: a crop to the left 40% shows at the right.
    if (flippedX_) transform = transform * Affine{.a = -1, .tx = size.width};
    if (flippedY_) transform = transform * Affine{.d = -1, .ty = size.height};

    const Paint paint = getPaint();
    // At its natural size nothing stretches, so the insets make no difference and one quad will
    // do.
    if (!crop_ && size == picture) {
        renderer.drawFrame(*frame_, transform, paint);
        return;
    }
    const Insets caps = insets_.value_or(Insets{});
    const Rect crop = crop_.value_or(Rect(0, 0, 1, 1));
    const auto columns = splitAxis(picture.width, size.width, caps.left, caps.right, crop.minX(), crop.maxX());
    const auto rows = splitAxis(picture.height, size.height, caps.bottom, caps.top, crop.minY(), crop.maxY());
    for (const Band& y : rows) {
        for (const Band& x : columns) {
            if (x.isEmpty() || y.isEmpty()) continue;
            const Rect source(x.sourceFrom, y.sourceFrom, x.sourceTo - x.sourceFrom, y.sourceTo - y.sourceFrom);
            const Rect target(x.targetFrom, y.targetFrom, x.targetTo - x.targetFrom, y.targetTo - y.targetFrom);
            renderer.drawFrame(*frame_, source, target, transform, paint);
        }
    }
}

}  // namespace engine
