#pragma once

#include "Prelude.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace zeko {

class BossDataTable;
class FightScene;

/// The boss bar of the HUD: portrait, level, name and HP of the scene's current boss.
class BossMsgLayout : public ui::Layout {
public:
    static BossMsgLayout* createBossMsgLayout(FightScene* scene, int maxHP);

    void setHpValue(int hp);
    /// The bar blinks while the boss runs away.
    void doRunAway(bool blink);

    PROPERTY(int, MaxHPValue, 0);
    PROPERTY(FightScene*, FightScene, nullptr);

private:
    void initMsg(const BossDataTable& boss);

    /// The first boss's maximum. The weaker copies of a boss rush change only the numbers, and fill less of the bar.
    int fullBarHP_ = 0;
    ui::LoadingBar* hpBar_ = nullptr;
    ui::TextBMFont* hpLabel_ = nullptr;
};

}  // namespace zeko
