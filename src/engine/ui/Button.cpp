#include "engine/ui/Button.h"

namespace engine::ui {
namespace {

constexpr float kSinkPoints = 6;  // Lost by the longer side, so that wide rows sink no further than small buttons.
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

std::optional<Size> Button::getNaturalSize() const {
    return normal_ ? std::optional(normal_->getSize()) : std::nullopt;
}

void Button::layOutParts() {
    PictureWidget::layOutParts();
    title_->setPosition(getContentSize().center() + titleOffset_);
}

void Button::refreshLook() {
    const bool dull = !isEnabled() || !isBright();
    SpriteFrame* frame = dull ? disabled_.get() : isHighlighted() ? pressed_.get() : nullptr;
    getRenderer()->setFrame(frame ? frame : normal_.get());
    title_->setOpacity(dull ? kDisabledTitleOpacity : 255);
    refreshSize();
}

void Button::visit(Renderer& renderer, const Affine& parentToWorld) {
    const float side = std::max(getContentSize().width, getContentSize().height);
    if (!isHighlighted() || side <= kSinkPoints) return Widget::visit(renderer, parentToWorld);

    const float scale = 1 - kSinkPoints / side;
    const Vec2 center = getBoundingBox().center();
    const Affine sink = Affine::translation(center) * Affine::scaling(scale, scale) * Affine::translation(-center);
    Widget::visit(renderer, parentToWorld * sink);
}

void Button::draw(Renderer& renderer, const Affine& toWorld) {
    title_->setShader(getRenderer()->getShader());
    Widget::draw(renderer, toWorld);
}

}  // namespace engine::ui
