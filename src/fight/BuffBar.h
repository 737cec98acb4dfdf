#pragma once

#include "Prelude.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace zeko {

class FightScene;

/// Spends the timed boosts that the player holds (experience, damage, attack speed) and shows an icon for each.
class BuffBar {
public:
    BuffBar(FightScene& scene, const Node* hudRoot);

    /// Matches the icons to the player's stock.
    void refresh();
    void update(float dt);

    ui::Layout* getPanel() const { return panel_; }

private:
    void showSpeedEffect() const;
    void endSpeedEffect() const;

    FightScene& scene_;
    ui::Layout* panel_;
    ui::ListView* icons_;
};

}  // namespace zeko
