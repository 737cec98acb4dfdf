/*
 * Shows the running hit count with a pop, the bar of remaining combo power and the bonus earned;
 * the panel starts hidden and showHit brings it back.
 */
#include "fight/ComboDisplay.h"

#include "engine/action/Actions.h"
#include "engine/ui/Lookup.h"
#include "fight/HudMetrics.h"

namespace zeko {

ComboDisplay::ComboDisplay(const Node* hudRoot)
    : panel_(ui::child<ui::Layout>(hudRoot, "comboPanel")),
      count_(ui::child<ui::TextBMFont>(panel_, "comboBitmapFontLabel")),
      bar_(ui::child<ui::LoadingBar>(panel_, "comboLoadingBar")),
      bonusCaption_(ui::child<ui::ImageView>(panel_, "imgAttack")),
      bonus_(ui::child<ui::TextBMFont>(panel_, "addAttackBitmapFontLabel")) {
    panel_->setPosition(panel_->getPosition() + hud::toRightEdge() + hud::lift());
    hide();
}

void ComboDisplay::showHit(int hits, float power) {
    constexpr int kHitsPerBonus = 10;
    panel_->setVisible(true);
    showPower(power);

    count_->setString(std::to_string(hits));
    // A quick second hit would otherwise leave two scalings running on the label.
    count_->stopAllActions();
    count_->setScale(2);
    count_->runAction(act::ease(Ease::BackOut, act::scaleTo(0.5f, 1)));

    // Integer division rounds down to tens: 27 hits show 20, and 9 show no bonus.
    const int bonus = hits / kHitsPerBonus * kHitsPerBonus;
    bonusCaption_->setVisible(bonus > 0);
    bonus_->setVisible(bonus > 0);
    bonus_->setString(std::to_string(bonus));
}

}  // namespace zeko
