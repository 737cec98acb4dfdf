#pragma once

#include "Prelude.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace zeko {

/// The HUD's hit counter, with the time that the combo has left and the attack bonus that it has earned.
class ComboDisplay {
public:
    explicit ComboDisplay(const Node* hudRoot);

    void showHit(int hits, float power);
    void showPower(float power) { bar_->setPercent(power); }
    void hide() { panel_->setVisible(false); }

private:
    ui::Layout* panel_;
    ui::TextBMFont* count_;
    ui::LoadingBar* bar_;
    ui::ImageView* bonusCaption_;
    ui::TextBMFont* bonus_;
};

}  // namespace zeko
