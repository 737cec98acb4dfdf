#pragma once

#include <string>

#include "engine/ui/ImageView.h"

namespace engine::ui {

/// A track with a fill and a knob. A touch sets the percentage before the touch handler runs.
class Slider : public PictureWidget {
public:
    static constexpr const char* kKind = "slider";

    static Slider* create();

    Slider();

    /// The fill covers the same box as the track and takes its cap insets.
    void loadTextures(const std::string& track, const std::string& fill, const std::string& knob);
    /// Clamped to 0..100.
    void setPercent(int percent);
    int getPercent() const { return percent_; }

protected:
    void layOutParts() override;
    void handleTouch(TouchEventType type, Vec2 worldPoint) override;
    bool keepsDrags() const override { return true; }

private:
    Sprite* fill_;
    Sprite* knob_;
    int percent_ = 0;
};

}  // namespace engine::ui
