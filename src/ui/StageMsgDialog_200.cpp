/*
 * Presents a boss fight chosen by one number, which serves as stage, boss id, index of the
 * preview's scale and base of the listed items. The constructor fills in the condition, the drops
 * and the boss; the heroes' levels are checked when the enter button is tapped.
 */
#include "ui/StageMsgDialog_200.h"

#include "app/CommonUtil.h"
#include "data/Tables.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Layout.h"
#include "hero/ItemButtons.h"

namespace zeko {
namespace {

// Indexed by stage number. The length also sets the range of `isRushBoss`, so another entry here
// gives another stage its drop list.
constexpr std::array kPreviewScales{1.f, 0.8f, 0.8f, 1.f, 1.f, 0.75f};

/// Only the six bosses of the rush have drops to list and a scale of their own.
bool isRushBoss(int index) {
    return index >= 0 && index < std::ssize(kPreviewScales);
}

}  // namespace

StageMsgDialog_200::StageMsgDialog_200(int stageID)
    : StageEntryDialog("scene/stageMsgDialogLayer_200.csb"), stageID_(stageID) {
    setLabel("enterConditionText", fmt::format("进入条件：英雄达到 {} 级", getRequiredLevel(stageID_)));
    onTap(getRoot(), "btNormalEnter", [this] { enter(); });
    if (isRushBoss(stageID)) initDropEqListView();
    initBoss();
}

void StageMsgDialog_200::initBoss() {
    constexpr Vec2 kFeet{215, 332};
    const BossDataTable* boss = BossDataTable::getBossDataByLevel(stageID_, 1);
    if (!boss) return logError("there is no boss {}", stageID_);
    addPreview(Armature::createPlaying(boss->getArmatureName()), kFeet,
               isRushBoss(stageID_) ? kPreviewScales[stageID_] : 1);
}

void StageMsgDialog_200::initDropEqListView() {
    const int stone = props::id(props_sort::kStarStone, stageID_);
    // Doubled because each stage lists two of these: stage 2 starts from 4, stage 3 from 6.
    const int newYearItem = props::id(props_sort::kNewYear, 2 * stageID_);
    for (const int id : {stone, stone + 1, newYearItem, newYearItem + 1}) {
        addItemIcon(addDropCell(), UserPropsDataTable::createPreview(id), this, false);
    }
}

void StageMsgDialog_200::enter() {
    // One hero is enough: stage 2 asks for (2 + 2) * 10 = 40, so levels 25 and 41 may enter.
    const int level = std::max(ActorDataTable::hero(kHeroOne)->getLevel(), ActorDataTable::hero(kHeroTwo)->getLevel());
    if (level >= getRequiredLevel(stageID_)) return enterFight(stageID_, GameModeMoku);
    CommonUtil::showToast(fmt::format("英雄必须达到 {} 级，才能前往挑战", getRequiredLevel(stageID_)), 1);
}

}  // namespace zeko
