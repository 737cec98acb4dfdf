/*
 * Builds the two pages that lead into a climb, one for a chapter's tower and one for the endless
 * stage. Both constructors fill the labels from progress kept in `UserDefault`, wire the normal
 * and the VIP entrance and list the possible drops. A tower page first brings the stored day up to
 * date, because the floor, the difficulty and the remaining fights that it shows come from the
 * keys which that step resets. A tap goes on to `enterFight` with the game mode of the entrance,
 * in a tower only while fights remain.
 */
#include "ui/ClimbEntryDialogs.h"

#include "app/CommonUtil.h"
#include "app/SpineDataCache.h"
#include "data/DBManager.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/Tables.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Widgets.h"
#include "fight/Difficulty.h"
#include "hero/ItemButtons.h"
#include "hero/ItemEffectBox.h"

namespace zeko {
namespace {

constexpr int kIngotProps = 1;

UserDefault& defaults() {
    return *UserDefault::getInstance();
}

// Later openings on the same day return early and leave the progress alone. Otherwise all towers
// go back to floor index 0 and difficulty 0 together, and the 20 fights are one allowance that the
// towers share.
void resetTowersOnANewDay() {
    constexpr int kFightsADay = 20;
    const int today = DBManager::getSystemDay();
    if (defaults().getInt(keys::kTaskStageSaveDay) == today) return;
    defaults().setInt(keys::kTaskStageSaveDay, today);
    for (int tower = 0; tower < kChapterCount; ++tower) {
        defaults().setInt(keys::taskStageDanValue(tower), 0);
        defaults().setInt(keys::taskStageDanValueLevel(tower), 0);
    }
    defaults().setInt(keys::kTaskStageFightOverCount, kFightsADay);
}

// `first` leads the list, ahead of the pills in the order in which the table returns them.
std::vector<int> withAllPills(int first) {
    std::vector<int> ids{first};
    for (const auto& pill : PropsBaseDataTable::getItemDataListByPropsSortID(props_sort::kPill))
        ids.push_back(pill->getPropsID());
    return ids;
}

/// The first four towers each have the pills of two attributes, and the last has them all.
std::vector<int> listTowerDrops(int tower) {
    // A tower number out of range still gets a valid list, with the ingots alone.
    if (tower < 0 || tower >= kChapterCount) return {kIngotProps};
    const int token = props::kFirstCostumeToken + (tower < 2 ? 0 : 1);
    // Two ids belong to each tower, so the pill ids have to run on without gaps. Tower 2 takes
    // `kFirstPill` + 4 and + 5, and the advanced pills at the same two offsets.
    const int pill = props::kFirstPill + 2 * tower;
    const int advanced = props::kFirstAdvancedPill + 2 * tower;
    std::vector<int> ids =
        tower == kChapterCount - 1 ? withAllPills(token) : std::vector{token, pill, pill + 1, advanced, advanced + 1};
    ids.push_back(kIngotProps);
    return ids;
}

/// Says so in the row's description, and answers true, if the item drops only through the VIP entrance.
bool describeVipDrop(UserPropsDataTable& row) {
    if (row.getPropsID() == kIngotProps) {
        row.setName("元宝");
        row.setMsg("【通过“VIP入口”有机率爆出元宝】");
        return true;
    }
    // Ids below the first advanced pill give a negative number and ids past the last one reach the
    // size of the table. Both are ordinary drops, whose row stays unchanged.
    const int attribute = row.getPropsID() - props::kFirstAdvancedPill;
    if (attribute < 0 || attribute >= std::ssize(kBonusAttributes)) return false;
    row.setMsg(row.getMsg() + "\n【通过“VIP入口”有机率爆出高级属性丸】");
    return true;
}

/// The button's tag tells which of its two pictures it shows.
void flicker(ui::Button* button) {
    constexpr float kSeconds = 0.15f;
    constexpr int kPlainTag = 100;
    constexpr int kLitTag = 101;
    button->setTag(kPlainTag);
    // The first swap comes after 0.15 seconds and loads the `_1` picture. The tag is the only
    // memory of this endless loop, so other code must not reuse it on this button.
    button->runAction(act::forever(act::after(kSeconds, [button] {
        const bool plain = button->getTag() == kPlainTag;
        button->loadTextureNormal(plain ? "ui/worldScene/btUI_taskStageVipEnter_1.png"
                                        : "ui/worldScene/btUI_taskStageVipEnter.png");
        button->setTag(plain ? kLitTag : kPlainTag);
    })));
}

}  // namespace

void ClimbEntryDialog::showProgress(int floorIndex, int difficulty, int baseLevel) {
    constexpr int kLevelsPerDifficulty = 100;
    const int floor = floorIndex + 1;
    setLabel("danBitmapFontLabel", fmt::format("{}：{}", getFloorCaption(difficulty), floor));
    // Floors are stored from 0 and shown from 1. With base level 40, difficulty 1 and floor index
    // 4 the advice is 40 + 100 + 5 = 145.
    setLabel("levelBitmapFontLabel",
             fmt::format("建议英雄等级：{}", baseLevel + kLevelsPerDifficulty * difficulty + floor));
}

void ClimbEntryDialog::initEntrances(const std::function<void(bool)>& enter) {
    // The tap handlers hold their own copies of `enter`, because the reference may be gone by the
    // time the player taps.
    onTap(getRoot(), "btNormalEnter", [enter] { enter(false); });

    auto* vip = ui::child<ui::Button>(getRoot(), "btVipEnter");
    onTap(vip, [enter] { enter(true); });
    flicker(vip);
    const Size size = vip->getContentSize();
    auto* sparks = ItemEffectBox::createItemEffectBox({size.width - 36, size.height - 16});
    sparks->setPosition(size.center());
    // As a child of the button, the effect box keeps its place in the middle when the button
    // itself moves or changes scale.
    vip->addChild(sparks);
    heartAction(vip);
}

void ClimbEntryDialog::initDropEqListView(const std::vector<int>& propsIDs, Vec2 badgePosition, float badgeSide) {
    for (const int id : propsIDs) {
        UserPropsDataTable* row = UserPropsDataTable::createPreview(id);
        // This has to come before `addItemIcon`, which is handed the row with its final name and
        // description.
        const bool vipOnly = describeVipDrop(*row);
        Node* cell = addDropCell();
        const Node* icon = addItemIcon(cell, row, this, false);
        if (!vipOnly) continue;
        auto* badge = ui::ImageView::create("ui/goods/imgUI_VipIcon.png");
        badge->setFixedSize({badgeSide, badgeSide});
        badge->setPosition(badgePosition);
        badge->setOpacity(180);
        cell->addChild(badge, icon->getLocalZOrder(), "vipBadge");
    }
}

TaskStageMsgDialog::TaskStageMsgDialog(int taskStageID)
    : ClimbEntryDialog("scene/taskStageMsgDialogLayer.csb"), taskStageID_(taskStageID) {
    flags::set(keys::kIsFinishTaskStageOpt);
    // Must run before the labels are filled and the fights are counted, or the page would show
    // yesterday's values.
    resetTowersOnANewDay();

    setLabel("nameBitmapFontLabel", CommonUtil::GetTextValue(fmt::format("taskStageTitle_{}", taskStageID)));
    setDescription(CommonUtil::GetTextValue(fmt::format("taskStageMsg_{}", taskStageID)), {440, 180});
    // The advised level starts at 10 for tower 0 and rises by 15 with each tower, so tower 4
    // starts at 70.
    showProgress(defaults().getInt(keys::taskStageDanValue(taskStageID)),
                 defaults().getInt(keys::taskStageDanValueLevel(taskStageID)), 15 * taskStageID + 10);
    setLabel("overCountBitmapFontLabel",
             fmt::format("今天剩余挑战副本次数：{}", defaults().getInt(keys::kTaskStageFightOverCount)));
    initMainEnemy();
    initEntrances([this](bool vip) { enter(vip); });
    initDropEqListView(listTowerDrops(taskStageID), {14, 56}, 48);
}

void TaskStageMsgDialog::initMainEnemy() {
    constexpr int kFirstTowerEnemy = 100;
    constexpr Vec2 kFeet{215, 342};
    // The main enemies have ids from 100 upwards in tower order, and the row for level 1 is enough
    // for a preview. Without a row the page logs an error and opens with no figure.
    const EnemyDataTable* enemy = EnemyDataTable::getEnemyDataByLevel(kFirstTowerEnemy + taskStageID_, 1);
    if (!enemy) return logError("tower {} has no main enemy", taskStageID_);
    auto* skeleton =
        SkeletonAnimation::create(SpineDataCache::getInstance()->getSkeletonDataByName(enemy->getArmatureName()));
    skeleton->setToSetupPose();
    skeleton->setAnimation("running", true);
    // Applies the start of the running animation at once, so that the figure does not first appear
    // in its setup pose.
    skeleton->update(0);
    addPreview(skeleton, kFeet);
}

void TaskStageMsgDialog::enter(bool vip) {
    // The count is read again at the tap. It is only checked here, not reduced, and with none left
    // the player gets a toast while the page stays open.
    if (defaults().getInt(keys::kTaskStageFightOverCount) > 0)
        return enterFight(taskStageID_, vip ? GameModeVipTask : GameModeTask);
    CommonUtil::showToast(CommonUtil::GetTextValue("taskNotFightCount"), 1);
}

EndlessStageMsgDialog::EndlessStageMsgDialog() : ClimbEntryDialog("scene/endlessStageMsgDialogLayer.csb") {
    constexpr int kBaseLevel = 85;
    setLabel("nameBitmapFontLabel", CommonUtil::GetTextValue("endlessStageTitle"));
    setDescription(CommonUtil::GetTextValue("endlessStageMsg"), {680, 180});
    // On floor index 0 and difficulty 0 the advised level is 86. No day check comes before this,
    // so the climb goes on from wherever it was saved.
    showProgress(defaults().getInt(keys::kEndlessStageDanValue), defaults().getInt(keys::kEndlessStageDanValueLevel),
                 kBaseLevel);
    // The endless stage has no number of its own, so the floor stored when the save is done stands in for one.
    initEntrances([this](bool vip) {
        enterFight([] { return defaults().getInt(keys::kEndlessStageDanValue); },
                   vip ? GameModeVipEndless : GameModeEndless);
    });
    initDropEqListView(withAllPills(kIngotProps), {14, 50}, 28);
}

}  // namespace zeko
