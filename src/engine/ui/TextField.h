#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace engine::ui {

/// One line of editable text. A tap gives it the keyboard until another field is tapped or Enter is pressed.
class TextField : public Text {
public:
    static constexpr const char* kKind = "text field";

    static TextField* create(const std::string& placeholder = {}, const std::string& fontName = {},
                             float size = kDefaultSize);

    TextField();
    ~TextField() override;

    /// Shown, dimmed, while nothing has been typed.
    void setPlaceholder(const std::string& placeholder);
    /// In characters; 0 for no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    void insertText(const std::string& text);
    void deleteBackward();
    const std::string& getValue() const { return value_; }
    bool hasFocus() const;
    static bool anyHasFocus();

protected:
    void handleTouch(TouchEventType type, Vec2 worldPoint) override;

private:
    void showValue();

    std::string value_;
    std::string placeholder_;
    int maxLength_ = 0;
};

}  // namespace engine::ui
