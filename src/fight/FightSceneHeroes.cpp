/*
 * Decides which of the two heroes is in play and carries out the change from one to the other.
 * changeHero is the way in: it places the first hero, or checks for a loss, a rescue or a paid
 * revival before it lets a change go ahead. A fallen hero is replaced at once by handOver, while a
 * living one goes through leapOut, leapIn and a landing, with IsPauseWithoutDialog_ set
 * throughout. Hero_ is the one being steered, and steer also saves the choice for the next fight.
 * The hero not in play is normally out of the actor layer, except that a fallen one lies there
 * until revive or rescueHeroes removes him.
 */
#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "data/DefaultsKeys.h"
#include "data/Tables.h"
#include "engine/action/Actions.h"
#include "engine/io/UserDefault.h"
#include "fight/FightScene.h"
#include "fight/HeroMsgBox.h"
#include "fight/SkillButton.h"
#include "fight/StageEvents.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "ui/TipDialog.h"

namespace zeko {
namespace {

using enum ActorBase::ActorStatusEnum;

constexpr float kLeapSeconds = 0.6f;
constexpr Vec2 kLeapArc{0, 320};
/// How far left of the view the heroes wait for their turn.
constexpr float kOffScreenMargin = 200;
constexpr float kInvincibleAfterLeap = 3;
constexpr float kInvincibleAfterHandOver = 5;

// The questions below name this price in their text, so the two have to change together.
constexpr int kReviveIngots = 20;
struct RevivalTexts {
    const char* question;
    const char* portrait;
    const char* revived;
};
// Indexed by actor type, so the order of the rows must follow it.
constexpr RevivalTexts kRevivalTexts[kHeroCount] = {
    {"是否花费20元宝复活 灵炙？", "ui/actorIcon/8.png", "灵炙 已重生"},
    {"是否花费20元宝复活 灵寒？", "ui/actorIcon/2.png", "灵寒 已重生"},
};

constexpr int kRescueTalk = 4008;
constexpr int kRescueBonus = 10000;
constexpr float kTutorialHeroGlobalZ = 1000;

ActionPtr leap(Vec2 from, Vec2 to) {
    // Both control points lie 320 above the ends, which lifts a level leap to 240 at its middle,
    // three quarters of that height.
    return act::bezierTo(kLeapSeconds, from + kLeapArc, to + kLeapArc, to);
}

/// Lends the hero the whole top set of equipment, and a good deal more.
void empower(HeroArmature& hero) {
    // The fraction is cut off for each piece, not once for the sum: 100 and a bonus of 12.7 make
    // 112.
    const auto plus = [](int value, float bonus) { return static_cast<int>(static_cast<float>(value) + bonus); };
    for (int sort = 0; sort < eq_sort::kSlotCount; ++sort) {
        const int eqID = equipment::id(hero.getActorType(), sort, equipment::kGrowingGrade);
        const auto* piece = EquipmentBaseDataTable::findDataByEqID(eqID);
        if (!piece) {
            logError("The equipment table lacks piece {}", eqID);
            // A missing piece costs only its own bonus; the other slots still count.
            continue;
        }
        hero.setAttackValue(plus(hero.getAttackValue(), piece->getPAttackValue()));
        hero.setPDefenseValue(plus(hero.getPDefenseValue(), piece->getPDefenseValue()));
        hero.setSDefenseValue(plus(hero.getSDefenseValue(), piece->getSDefenseValue()));
        hero.setMissValue(hero.getMissValue() + piece->getMissValue());
        hero.setHitValue(hero.getHitValue() + piece->getHitValue());
        hero.setTempHPValue(plus(hero.getTempHPValue(), piece->getHPValue()));
        hero.setTempMPValue(plus(hero.getTempMPValue(), piece->getMPValue()));
    }
    // The maximum is raised before the current value is set to it, so that the hero ends up full,
    // bonus included. MP follows the same order.
    hero.setTempHPValue(hero.getTempHPValue() + kRescueBonus);
    hero.setHPValue(hero.getTempHPValue());
    hero.setTempMPValue(hero.getTempMPValue() + kRescueBonus);
    hero.setMPValue(hero.getTempMPValue());
    hero.setAttackValue(hero.getAttackValue() + kRescueBonus);
    hero.setPDefenseValue(hero.getPDefenseValue() + kRescueBonus);
    hero.setSDefenseValue(hero.getSDefenseValue() + kRescueBonus);
}

}  // namespace

// Before a first hero is placed, Hero_ is null and this gives hero one.
HeroArmature* FightScene::getPartner() const {
    return Hero_ == getHeroOne() ? getHeroTwo() : getHeroOne();
}

// Returns true when a hero was placed or a change has begun. After a leap begins, Hero_ is still
// the old hero until leapIn runs 0.6 seconds later.
bool FightScene::changeHero() {
    if (!Hero_) {
        placeFirstHero();
        return true;
    }
    if (Hero_->isIn(StatusNone)) return false;
    Hero_->setIsLineIntersect(false);

    // This comes before the offer of revival, so with both heroes down there is a rescue or a loss
    // and nothing to buy. A locked second hero counts as fallen.
    if (getHeroOne()->getHPValue() <= 0 && (getHeroTwo()->getHPValue() <= 0 || !IsUnLockHeroTwo_)) {
        if (events_->isRescueMap()) {
            IsShowTip_ = true;
            playTalk(kRescueTalk, story::kNoEvent, keepAlive(this, [this] { rescueHeroes(); }));
        } else {
            setGameStatus(GameStatusLose);
        }
        return false;
    }
    if (!IsUnLockHeroTwo_) return false;
    if (getPartner()->getHPValue() <= 0) {
        offerRevival(getPartner());
        return false;
    }

    // Stops an earlier slide from pulling against this one. In a leap, the 0.5 seconds are over
    // before leapIn resets the layer at 0.6.
    HeroSkillLayer_->stopAllActions();
    HeroSkillLayer_->runAction(act::moveTo(0.5f, {640, 0}));
    for (HeroMsgBox* box : heroBoxes_) box->changePoint();
    if (Hero_->isIn(StatusDead) || Hero_->getHPValue() <= 0) {
        handOver();
    } else {
        leapOut();
    }
    return true;
}

void FightScene::placeFirstHero() {
    // The saved choice counts only while the second hero is unlocked; otherwise hero one starts.
    const bool startsWithMage = IsUnLockHeroTwo_ && UserDefault::getInstance()->getInt(keys::kNowSelHeroID) == kHeroTwo;
    Hero_ = startsWithMage ? getHeroTwo() : getHeroOne();
    Hero_->place(MapLayer_->getStartPoint());
    Hero_->setStatus(StatusWaiting);
    getActorLayer()->addChild(Hero_);
    if (GameMode_ == GameModeTeach) {
        Hero_->setSlayValue(HeroArmature::kFullSlayBar);
        Hero_->setIsUpSlayBar(true);
    }
    Hero_->updateFightSceneMsg();
    resetSkillLayer();
    for (HeroMsgBox* box : heroBoxes_) box->setPosition(HeroMsgBox::slot(box->getHero() == Hero_));
}

void FightScene::steer(HeroArmature* hero) {
    Hero_ = hero;
    UserDefault::getInstance()->setInt(keys::kNowSelHeroID, hero->getActorType());
}

// The change after a fall: the partner enters at the start point of the map, not where the other
// fell, and the fallen hero stays in the actor layer.
void FightScene::handOver() {
    steer(getPartner());
    Hero_->place(MapLayer_->getStartPoint());
    Hero_->restartFlight(0);
    Hero_->setDir(kFacingRight);
    Hero_->setIsLineIntersect(false);
    Hero_->setStatus(StatusLand);
    getActorLayer()->addChild(Hero_);
    Hero_->updateFightSceneMsg();
    resetSkillLayer();
    Hero_->setInvincibleTime(kInvincibleAfterHandOver);
    updateHeroMsgBox();
}

void FightScene::leapOut() {
    const Vec2 spot = Hero_->getPosition();
    // Holds through both leaps, 1.2 seconds in all, until the landing in leapIn clears it.
    IsPauseWithoutDialog_ = true;
    Hero_->stopAllActions();
    // The arc passes above the map and out of the view, so the map checks are off until the leap
    // is over.
    Hero_->setMapChecks(false);
    // Left of the camera's offset is left of the view whatever the scroll and the zoom.
    const Vec2 offScreen(offsetPoint_.x - kOffScreenMargin, spot.y);
    Hero_->runAction(act::sequence(leap(spot, offScreen), act::call([this, spot] { leapIn(spot); })));
}

// Runs when the outgoing hero is off screen, and brings the next one to the spot that he left.
void FightScene::leapIn(Vec2 spot) {
    HeroArmature* outgoing = Hero_;
    const Vec2 offScreen(offsetPoint_.x - kOffScreenMargin, spot.y - 6);
    outgoing->setMapChecks(true);
    outgoing->removeFromParent();
    // If the partner has no HP, Hero_ stays as it is and the same hero leaps back in. That is why
    // the outgoing hero is taken from the layer first: he may be added again below.
    if (getPartner()->getHPValue() > 0) steer(getPartner());

    Hero_->setMapChecks(false);
    Hero_->setDir(outgoing->getDir());
    if (Hero_->isIn(StatusDead)) Hero_->storeStatus(StatusWaiting);
    Hero_->place(offScreen);
    Hero_->setStatus(StatusWaiting);
    getActorLayer()->addChild(Hero_);
    Hero_->updateFightSceneMsg();
    resetSkillLayer();
    removeChildByTag(SkillButton::kRainTag);

    const auto land = [this, spot] {
        Hero_->setMapChecks(true);
        // Only a pause that came during the leap ends with it: not a loss, nor a talk.
        if (gameStatus_ == GameStatusPause) setGameStatus(GameStatusRunning);
        IsPauseWithoutDialog_ = false;
        Hero_->place(spot + Vec2(0, 2));
        // One who left knocked down or stunned would otherwise resume his old flight, somewhere else.
        Hero_->restartFlight(0);
        Hero_->setStatus(StatusWaiting);
        Hero_->setInvincibleTime(kInvincibleAfterLeap);
    };
    Hero_->runAction(act::sequence(leap(offScreen, spot), act::call(land)));
    updateHeroMsgBox();
}

void FightScene::offerRevival(HeroArmature* fallen) {
    IsShowTip_ = true;
    // Exactly 20 ingots are enough. The price is taken and queued before the save, and the hero
    // rises only in the callback of that save.
    const auto accept = [this, fallen] {
        auto* player = UserDataTable::player();
        if (player->getIngotValue() < kReviveIngots) return offerIngots("ingotNotEnoughToBuy");
        player->addIngots(-kReviveIngots);
        UserDataTable::queueMoney();
        DBManager::getInstance()->doAllDBSet(keepAlive(this, [this, fallen] { revive(fallen); }));
    };
    const RevivalTexts& texts = kRevivalTexts[fallen->getActorType()];
    IconTipDialog::createDialog("提 示", texts.question, texts.portrait, "ui/btUI_resurrection.png", accept, [this] {
        IsShowTip_ = false;
    })->show(this);
}

void FightScene::revive(HeroArmature* fallen) {
    fallen->setStatus(StatusReset);
    // He still lies where he fell. Once out of the layer he can be added again by the next change.
    fallen->removeFromParent();
    CommonUtil::showToast(kRevivalTexts[fallen->getActorType()].revived);
    IsShowTip_ = false;
}

void FightScene::rescueHeroes() {
    IsShowTip_ = false;
    // Leaves only Hero_ in the layer, as the partner may still lie there from his own fall.
    getPartner()->removeFromParent();
    for (HeroArmature* hero : heroes_) {
        hero->setStatus(StatusReset);
        hero->setStatus(StatusWaiting);
    }
    // Both heroes are reset before either is empowered, and empower then adds to the values they
    // have at that point.
    for (HeroArmature* hero : heroes_) {
        hero->changeSpineSlots(HeroSkins::all("eq6"));
        empower(*hero);
    }
    CommonUtil::showToast("归元大法 - 神装附体，元气满状态恢复");
    IsUseEq6Skin_ = true;
}

// Reads the heroes' values anew from their data rows. They are set, not added to, so calling this
// again does not pile them up.
void FightScene::actorStatusResetMsg() {
    resetTopPanel();
    for (HeroArmature* hero : heroes_) {
        if (GameMode_ == GameModeTeach) hero->setGlobalZOrder(kTutorialHeroGlobalZ);
        ActorDataTable* row = hero->getActorData();
        // Has to come first, as all the values below are read from this row.
        row->updateData();
        // Setting HP and MP again holds them to the new maxima; a fallen hero would die anew.
        hero->setTempHPValue(row->getHPValue());
        if (hero->getHPValue() > 0) hero->setHPValue(hero->getHPValue());
        hero->setTempMPValue(row->getMPValue());
        hero->setMPValue(hero->getMPValue());
        hero->resetChances();
        // A hero has a single attack value, so the mage takes the S attack of the row and the
        // other hero the P attack.
        hero->setAttackValue(hero->isMage() ? row->getSAttackValue() : row->getPAttackValue());
        hero->setPDefenseValue(row->getPDefenseValue());
        hero->setSDefenseValue(row->getSDefenseValue());
    }
    Hero_->updateFightSceneMsg();
    resetSkillLayer();
}

}  // namespace zeko
