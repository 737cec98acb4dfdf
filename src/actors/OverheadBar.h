#pragma once

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class ImageView;
class LoadingBar;
}  // namespace engine::ui

namespace zeko {

// The small bar over an actor's head. Its position is the middle of its lower edge.
class OverheadBar : public Node {
public:
    // A full bar on `actor`, `height` above its feet.
    static OverheadBar* addTo(Node& actor, float height);
    OverheadBar();

    void setPercent(float percent);
    void setBarOpacity(int opacity);
    float getBarHeight() const;
    ui::LoadingBar& getFill() { return *fill_; }

private:
    ui::ImageView* background_;
    ui::LoadingBar* fill_;
};

}  // namespace zeko
