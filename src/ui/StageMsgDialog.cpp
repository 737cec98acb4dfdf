/*
 * Shows a stage with its drops, main foe and recommended power, and offers a fight or a sweep. The
 * constructor fills the layout once from the stage's data. A sweep goes from `checkClearStage`,
 * which names the price and asks, through `pay` to `clearStage`, which grants the rewards and
 * saves, and ends in `showSweepRewards`. On a guided stage that has not been started, the close
 * button is hidden and a pointer stands at the fight button.
 */
#include "ui/StageMsgDialog.h"

#include "actors/DamageRules.h"
#include "app/CommonUtil.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/Tables.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Widgets.h"
#include "hero/ItemButtons.h"
#include "menus/SelStageScene.h"
#include "shop/GiftPacks.h"
#include "shop/RewardGoodsTipDialog.h"
#include "ui/GiftButton.h"
#include "ui/Payment.h"
#include "ui/Spotlight.h"
#include "ui/StageSweep.h"
#include "ui/TipDialog.h"

namespace zeko {
namespace {

// Compared with the dialog's own stage: a higher number means that this stage has been passed, an
// equal one that it is the stage the player has reached.
int progress() {
    return UserDataTable::player()->getStageID();
}

}  // namespace

StageMsgDialog* StageMsgDialog::createDialog(int stageID) {
    if (StageDataTable* stage = StageDataTable::getStageData(stageID)) return make<StageMsgDialog>(stage);
    logError("there is no stage {}", stageID);
    return nullptr;
}

StageMsgDialog::StageMsgDialog(StageDataTable* stage)
    : StageEntryDialog("scene/stageMsgDialogLayer.csb"), stageData_(stage) {
    setLabel("nameBitmapFontLabel", stage->getTitle());
    setLabel("fightingBitmapFontLabel", fmt::format("推荐英雄战力：{}", getRecommendedPower(*stage)));
    setDescription(stage->getMsg(), {560, 80});
    initDropEqListView();
    initMainFoe();
    initButtons();
}

int StageMsgDialog::getStageID() const {
    return stageData_->getStageID();
}

int StageMsgDialog::getRecommendedPower(const StageDataTable& stage) {
    StageDataTable::EnemyData strongest{.enemyID = 0, .level = 1};
    for (const auto& group : stage.EnemyDataVector) {
        if (group.enemyID > strongest.enemyID || group.level > strongest.level) strongest = group;
    }
    const EnemyDataTable* foe = EnemyDataTable::getEnemyDataByLevel(strongest.enemyID, strongest.level);
    // A foe that is missing, or whose damage is of neither kind, gives a power of 0, which the
    // label then shows as it is.
    if (!foe || (foe->getHurtType() != kPhysical && foe->getHurtType() != kSpecial)) return 0;

    // What suits the foe's kind of damage counts in full, the rest by half.
    const float body = foe->getHurtType() == kPhysical ? 1 : 0.5f;
    const float mind = foe->getHurtType() == kSpecial ? 1 : 0.5f;
    const auto weigh = [](int value, float weight) { return static_cast<float>(value) * weight; };
    // A physical foe with 1000 HP, 200 MP, 50 physical and 20 special attack and nothing else
    // comes to 500 + 50 + 250 + 50 = 850. Hit and miss count tenfold for both kinds of foe.
    return static_cast<int>(weigh(foe->getHPValue(), 0.5f * body) + weigh(foe->getMPValue(), 0.5f * mind) +
                            weigh(foe->getPAttackValue(), 5 * body) + weigh(foe->getSAttackValue(), 5 * mind) +
                            weigh(foe->getPDefenseValue(), 5 * body) + weigh(foe->getSDefenseValue(), 5 * mind) +
                            foe->getHitValue() * 10 + foe->getMissValue() * 10);
}

void StageMsgDialog::initMainFoe() {
    constexpr Vec2 kFeet{265, 400};
    // Stage numbers start at 0, so the last stage of a chapter is one short of a multiple: with
    // ten stages to a chapter these would be 9, 19 and so on.
    const bool bossStage = (getStageID() + 1) % kStagesPerChapter == 0;
    const int id = stageData_->getMainEnemyID();
    // Bosses and ordinary enemies have separate tables, and the same id is looked up in one or the
    // other. The cast gives both arms of the choice the common type `FoeInfo`.
    const FoeInfo* foe = bossStage ? static_cast<FoeInfo*>(BossDataTable::getBossDataByLevel(id, 1))
                                   : EnemyDataTable::getEnemyDataByLevel(id, 1);
    if (!foe) return logError("stage {} has no main foe {}", getStageID(), id);
    // Any hurt type other than physical gets the last text. This stands below the null check
    // because it reads the foe.
    setLabel("resistantBitmapFontLabel", bossStage ? "【本关怪物抗性】：混战，Boss关"
                                         : foe->getHurtType() == kPhysical ? "【本关怪物抗性】：近战，高物攻"
                                                                           : "【本关怪物抗性】：远战，高法攻");
    addPreview(Armature::createPlaying(foe->getArmatureName()), kFeet);
}

void StageMsgDialog::initDropEqListView() {
    // Applies to the equipment in this list alone: a rate of 2.9 is left out and 3 is shown. The
    // sweep rolls from the same drop data without asking for this limit.
    constexpr float kLeastListedRate = 3;
    for (const auto& drop : stageData_->DropPropsDataVector) {
        addItemIcon(addDropCell(), UserPropsDataTable::createPreview(drop.propsID), this, false);
    }
    for (const auto& drop : stageData_->DropGemDataVector) {
        addItemIcon(addDropCell(), UserGemDataTable::createPreview(drop.gemID), this);
    }
    for (const auto& drop : stageData_->DropEqDataVector) {
        if (drop.rate < kLeastListedRate) continue;
        addItemIcon(addDropCell(), UserEquipmentDataTable::createPreview(drop.eqID, drop.level), this, true, 0);
    }
}

void StageMsgDialog::initButtons() {
    for (const int giftID : {gift::kPower, gift::kManual}) initGiftButton(getRoot(), giftID, this);

    auto* fight = ui::child<ui::Button>(getRoot(), "btFight");
    onTap(fight, [this] {
        // The inner function runs after the save and before the change of scene. It asks
        // `isFirstStart` before setting the flag, because the flag itself turns that answer to
        // false.
        enterFight(getStageID(), GameModeNormal, [this] {
            if (isFirstStart()) flags::set(keys::isFinishStartStage(getStageID()));
        });
    });
    ui::Widget* sweep = onTap(getRoot(), "btClear", [this] { checkClearStage(); });
    // Until the stage has been passed there is no sweep, and the fight button takes the middle of
    // the dialog.
    if (progress() <= getStageID()) {
        sweep->setVisible(false);
        fight->setPositionX(kDesignCenter.x);
    }

    if (!isFirstStart()) return;
    ui::child(getRoot(), "btClose")->setVisible(false);
    // Without the shade nothing is raised, so no `Spotlight::remove` has to bring the button down
    // again.
    Spotlight::fromBelowRight(fight, true).showPointer(this);
}

bool StageMsgDialog::isFirstStart() const {
    constexpr std::array kGuidedStages{0, 2, 3, 4, 5};
    // All three must hold. With progress at 3 and its flag unset, stage 3 is a first start; stage
    // 1 is not on the list, and stage 2 is already behind the player.
    return std::ranges::count(kGuidedStages, getStageID()) > 0 && progress() == getStageID() &&
           !flags::isSet(keys::isFinishStartStage(getStageID()));
}

void StageMsgDialog::checkClearStage() {
    const SweepOffer offer = getSweepOffer(*stageData_);
    const bool inGold = offer.payType == kPayGold;
    const std::string message =
        fmt::format("{}{}\n\n{}{}{}", CommonUtil::GetTextValue("currentSweepRecord"), offer.sweepsToday,
                    CommonUtil::GetTextValue("sweepPay"), static_cast<int>(offer.price),
                    CommonUtil::GetTextValue(inGold ? "gold" : "coin"));
    // Takes a copy of the offer, so the player is charged the price that the dialog named, and in
    // the same kind of money.
    const auto accept = [this, offer, inGold] {
        // A player short of gold sees the toast alone; one short of ingots is offered more as
        // well.
        const Shortage shortage{
            .toastKey = inGold ? "noGoldToSweep" : "noCoinToSweep", .toastSeconds = 1, .offerMore = !inGold};
        // `pay` queues the money without saving it. The flush in `clearStage` then writes the
        // price together with the rewards.
        if (pay(offer.payType, offer.price, this, shortage)) clearStage();
    };
    TipDialog::createDialog(CommonUtil::GetTextValue("autoSweep"), message, accept)->show(this);
}

void StageMsgDialog::clearStage() {
    // The capture is evaluated before `flushThen` is called, so the rewards are already rolled and
    // queued when the save begins. Calling `sweepStage` inside the function body would leave them
    // to a later save.
    flushThen([this, rewards = sweepStage(*stageData_)] { showSweepRewards(rewards); });
}

void StageMsgDialog::showSweepRewards(const SweepRewards& rewards) {
    // With any other parent no rewards are shown, though they have been granted by then.
    auto* chapterMap = dynamic_cast<SelStageScene*>(getParent());
    if (!chapterMap) return;
    chapterMap->resetTopPanel();

    std::string message = "成功扫荡，请查收如下物品奖励。\n\n";
    // An amount of 0 gets no text.
    if (rewards.gold > 0) message += fmt::format("      金币 +{}", rewards.gold);
    if (rewards.experience > 0) message += fmt::format("      经验 +{}", rewards.experience);
    auto* dialog = RewardGoodsTipDialog::createDialog("领取奖励", message);
    dialog->rewardEquipment(rewards.equipment);
    dialog->rewardGem(rewards.gems);
    dialog->show(this);
}

}  // namespace zeko
