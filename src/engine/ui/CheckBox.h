#pragma once

#include <string>

#include "engine/ui/ImageView.h"

namespace engine::ui {

/// A box with a tick of the same size over it. A tap toggles it before the touch handler runs.
class CheckBox : public PictureWidget {
public:
    static constexpr const char* kKind = "check box";

    static CheckBox* create(const std::string& box = {}, const std::string& tick = {});

    CheckBox();

    void loadTextures(const std::string& box, const std::string& tick);
    void setSelected(bool selected) { tick_->setVisible(selected); }
    bool isSelected() const { return tick_->isVisible(); }

protected:
    void layOutParts() override;
    void handleTouch(TouchEventType type, Vec2 worldPoint) override;

private:
    Sprite* tick_;
};

}  // namespace engine::ui
