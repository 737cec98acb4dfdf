/*
 * Edits a UTF-8 value and shows either it or the placeholder through the inherited label. One
 * pointer shared by all fields names the focused one; each field listens to the keys but acts only
 * while that pointer is its own. Every edit ends in showValue().
 */
#include "engine/ui/TextField.h"

#include "engine/core/Utf8.h"

namespace engine::ui {
namespace {

constexpr int kPlaceholderOpacity = 128;

const TextField* focusedField = nullptr;

}  // namespace

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float size) {
    auto* field = make<TextField>();
    field->loadFont(fontName, size);
    field->setPlaceholder(placeholder);
    return field;
}

TextField::TextField() {
    setTouchEnabled(true);
    KeyListener keys;
    keys.pressed = [this](Key key) {
        if (!hasFocus()) return;
        if (key == Key::Backspace) deleteBackward();
        if (key == Key::Enter) focusedField = nullptr;
    };
    keys.typed = [this](const std::string& text) {
        if (hasFocus()) insertText(text);
    };
    addKeyListener(std::move(keys));
}

TextField::~TextField() {
    // Otherwise the shared pointer would outlive the field and anyHasFocus() would stay true.
    if (hasFocus()) focusedField = nullptr;
}

bool TextField::hasFocus() const {
    return focusedField == this;
}

bool TextField::anyHasFocus() {
    return focusedField != nullptr;
}

void TextField::setPlaceholder(const std::string& placeholder) {
    placeholder_ = placeholder;
    showValue();
}

void TextField::insertText(const std::string& text) {
    std::u32string characters = utf8::decode(value_ + text);
    // Counts decoded characters, not bytes, so no character is split: with a limit of 5, "abcd"
    // plus "xyz" becomes "abcdx".
    if (maxLength_ > 0 && std::ssize(characters) > maxLength_) characters.resize(maxLength_);
    value_ = utf8::encode(characters);
    showValue();
}

void TextField::deleteBackward() {
    std::u32string characters = utf8::decode(value_);
    if (!characters.empty()) characters.pop_back();
    value_ = utf8::encode(characters);
    showValue();
}

void TextField::handleTouch(TouchEventType type, Vec2 /*worldPoint*/) {
    if (type == TouchEventType::Ended) focusedField = this;
}

void TextField::showValue() {
    // The placeholder goes into the label as ordinary text, so getString() returns it while the
    // value is empty; getValue() does not.
    setString(value_.empty() ? placeholder_ : value_);
    getRenderer()->setOpacity(value_.empty() ? kPlaceholderOpacity : 255);
}

}  // namespace engine::ui
