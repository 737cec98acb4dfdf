/*
 * Shows one of three frames, with a caption over it, by whether the widget is bright and
 * highlighted. The loaders store a frame and call refreshLook, which picks the frame, dims the
 * caption, refreshes the size and, in zoom mode, sets a timer moving zoom_ towards its target.
 * visit then puts zoom_ into the transform it passes down, so the content size never changes
 * during a press.
 */
#include "engine/ui/Button.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr float kPressedZoom = 1.1f;
constexpr float kZoomSeconds = 0.05f;
constexpr const char* kZoomTimer = "buttonZoom";
constexpr int kDisabledTitleOpacity = 190;

}  // namespace

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* button = make<Button>();
    button->loadTextures(normal, pressed, disabled);
    return button;
}

Button::Button() : title_(addPart(Label::create())) {
    setTouchEnabled(true);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& picture) {
    loadState(normal_, picture);
}

void Button::loadTexturePressed(const std::string& picture) {
    loadState(pressed_, picture);
}

void Button::loadTextureDisabled(const std::string& picture) {
    loadState(disabled_, picture);
}

void Button::loadState(RefPtr<SpriteFrame>& state, const std::string& picture) {
    state = picture.empty() ? nullptr : SpriteFrameCache::instance().get(picture);
    refreshLook();
}

void Button::setTitleOffset(Vec2 offset) {
    titleOffset_ = offset;
    layOutParts();
}

Sprite* Button::clonePicture() const {
    Sprite* clone = PictureWidget::clonePicture();
    clone->setFrame(normal_);
    clone->setContentSize(getContentSize());
    return clone;
}

// Only the normal frame counts, so a pressed or disabled picture of another size does not resize
// the button.
std::optional<Size> Button::getNaturalSize() const {
    return normal_ ? std::optional(normal_->getSize()) : std::nullopt;
}

void Button::layOutParts() {
    PictureWidget::layOutParts();
    title_->setPosition(getContentSize().center() + titleOffset_);
}

void Button::refreshLook() {
    const bool dull = !isBright();
    // Not being bright wins over being highlighted. A null choice falls back to the normal frame
    // on the next line.
    SpriteFrame* frame = dull ? disabled_.get() : isHighlighted() ? pressed_.get() : nullptr;
    getRenderer()->setFrame(frame ? frame : normal_.get());
    title_->setOpacity(dull ? kDisabledTitleOpacity : 255);
    refreshSize();
    if (clickType_ == kZoomClick) zoomTowards(isHighlighted() && !dull ? kPressedZoom : 1);
}

void Button::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (zoom_ == 1) return Widget::visit(renderer, parentToWorld);

    // Only the look grows: the button still takes touches where it stands.
    const Vec2 center = getBoundingBox().center();
    // Applied from right to left: the centre goes to the origin, is scaled there and goes back.
    // With the centre at (100, 50) and a zoom of 1.1, the point (150, 50) lands on (155, 50).
    const Affine zoom = Affine::translation(center) * Affine::scaling(zoom_, zoom_) * Affine::translation(-center);
    Widget::visit(renderer, parentToWorld * zoom);
}

void Button::setButtonClickType(int type) {
    clickType_ = type;
    // A zoom under way has to stop here, or its timer would go on changing zoom_ after the reset
    // to 1.
    if (clickType_ != kZoomClick) {
        unschedule(kZoomTimer);
        zoom_ = 1;
    }
}

void Button::zoomTowards(float target) {
    if (zoom_ == target) return unschedule(kZoomTimer);
    schedule(kZoomTimer, 0, [this, target](float dt) {
        // The step is 0.1 * dt / 0.05, or about 0.033 for a tick of 1/60 s, so the full zoom takes
        // about three ticks. The clamp below lands exactly on the target, which makes the equality
        // tests on floats work.
        const float step = (kPressedZoom - 1) * dt / kZoomSeconds;
        zoom_ = zoom_ < target ? std::min(zoom_ + step, target) : std::max(zoom_ - step, target);
        if (zoom_ == target) unschedule(kZoomTimer);
    });
}

void Button::draw(Renderer& renderer, const Affine& toWorld) {
    title_->setShader(getRenderer()->getShader());
    Widget::draw(renderer, toWorld);
}

}  // namespace engine::ui
