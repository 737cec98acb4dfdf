#pragma once

#include <string>

#include "engine/ui/ImageView.h"

namespace engine::ui {

/// Shows a percentage of its picture.
class LoadingBar : public PictureWidget {
public:
    /// The edge that the bar grows from.
    enum class Direction { Left, Right };
    static constexpr const char* kKind = "loading bar";

    static LoadingBar* create(const std::string& picture = {}, float percent = 100);

    void loadTexture(const std::string& picture);
    /// Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction);

private:
    float percent_ = 100;
    Direction direction_ = Direction::Left;
};

}  // namespace engine::ui
