#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/ActorSkillDataTable.h"
#include "data/DefaultsKeys.h"
#include "data/ItemIds.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Widgets.h"
#include "fight/AttackPad.h"
#include "fight/FightScene.h"
#include "fight/SkillButton.h"
#include "fight/VirtualStick.h"
#include "shop/StoreScene.h"
#include "tutorial/FightScript.h"
#include "ui/Spotlight.h"
#include "ui/TipDialog.h"

namespace zeko {
namespace {

using enum ActorBase::ActorStatusEnum;
using ui::TouchEventType;

constexpr float kSwipeDistance = 64;
constexpr float kDoubleTapWindow = 0.3f;
constexpr float kHoldToDefend = 0.5f;
/// One slow frame must not turn a tap into a hold.
constexpr float kLongestHoldStep = 0.04f;
constexpr int kMostJumps = 2;

/// An ordinary attack may still be turned into a swipe; these may not.
bool isBusy(const HeroArmature& hero) {
    return hero.isIn(StatusNone, StatusUpAttack, StatusDownAttack, StatusJumpDownAttack, StatusLeap, StatusSkillShow,
                     StatusFallDown);
}

}  // namespace

void FightScene::addTouchAreas() {
    const Size screen = CommonUtil::getVisibleSize();
    const auto addArea = [&](float left, int z, const char* name, auto handler) {
        auto* area = ui::Layout::create({screen.width - left, screen.height});
        area->setPositionX(left);
        area->setTouchEnabled(true);
        area->addTouchEventListener(std::bind_front(handler, this));
        addChild(area, z, name);
    };
    addArea(0, 2, "leftTouchLayout", &FightScene::leftTouchControl);
    addArea(screen.width / 2, 3, "rightTouchLayout", &FightScene::rightTouchControl);
}

// The gate only stops new actions. Letting go always counts, or the hero would go on by himself afterwards.
bool FightScene::acceptsInput() const {
    return gameStatus_ == GameStatusRunning && !IsTeaching_ && IsCanControl_ && !isPaused();
}

bool FightScene::acceptsTouches() const {
    return acceptsInput() && Hero_->getNumberOfRunningActions() == 0;
}

void FightScene::releaseControls() {
    const bool walksByKey = heldKeys_.contains(Key::A) || heldKeys_.contains(Key::D);
    heldKeys_.clear();
    if (walksByKey) stopWalking();
    releaseStick();
    if (IsTouchRight_) endAttackTouch(false);
}

void FightScene::updateTouchTimers(float dt) {
    if (IsTouchRight_ && Hero_->isIn(StatusWaiting, StatusRunning)) {
        TouchRightTime_ += std::min(dt, kLongestHoldStep);
        if (TouchRightTime_ >= kHoldToDefend) Hero_->setStatus(StatusDefense);
    }
    // The window closes on the tick that reaches its end, not on the one after it.
    if (TouchLeftTime_ < kDoubleTapWindow) TouchLeftTime_ += dt;
    if (TouchLeftTime_ >= kDoubleTapWindow && !Hero_->getIsRunDouble()) TouchLeftCount_ = 0;
}

// ---- The stick

void FightScene::leftTouchControl(ui::Widget* sender, TouchEventType type) {
    if (type == TouchEventType::Began) {
        if (acceptsTouches()) grabStick(sender);
    } else if (sender != stickHolder_) {
        return;
    } else if (type != TouchEventType::Moved) {
        releaseStick();
    } else if (IsTouchLeft_ && acceptsTouches()) {
        checkControlTouch(sender->getTouchMovePosition());
    }
}

void FightScene::grabStick(ui::Widget* sender) {
    const Vec2 touch = sender->getTouchBeganPosition();
    if (touch.x >= CommonUtil::getVisibleSize().width / 2) return;
    TouchLeftTime_ = 0;
    if (IsTouchLeft_) return;

    stickHolder_ = sender;
    stick_->grab(touch, sender == stick_->getRing());
    checkControlTouch(touch);
    if (++TouchLeftCount_ > 1) Hero_->setIsRunDouble(true);
    IsTouchLeft_ = true;
    startWalking();
}

void FightScene::checkControlTouch(Vec2 touch) {
    stick_->drag(touch);
    const float push = touch.x - stick_->getCenter().x;
    if (push != 0) LeftContorlDir_ = push > 0 ? kFacingRight : kFacingLeft;
}

void FightScene::releaseStick() {
    if (!std::exchange(stickHolder_, nullptr)) return;
    stick_->release();
    IsTouchLeft_ = false;
    // The fast run may have been started with the hero who has since been switched out.
    for (HeroArmature* hero : heroes_) {
        if (hero->getIsRunDouble()) TouchLeftCount_ = 0;
        hero->setIsRunDouble(false);
    }
    stopWalking();
}

void FightScene::startWalking() {
    if (Hero_->isIn(StatusWaiting)) Hero_->setStatus(StatusRunning);
}

void FightScene::stopWalking() {
    LeftContorlDir_ = kNoDirection;
    if (Hero_->isIn(StatusRunning)) Hero_->setStatus(StatusWaiting);
}

// ---- The attack area

void FightScene::rightTouchControl(ui::Widget* sender, TouchEventType type) {
    if (type == TouchEventType::Began) {
        if (acceptsTouches() && !IsTouchRight_) beginAttackTouch(sender->getTouchBeganPosition());
    } else if (type == TouchEventType::Moved) {
        if (acceptsTouches()) checkSwipe(sender->getTouchMovePosition());
    } else {
        endAttackTouch(acceptsTouches());
    }
}

void FightScene::beginAttackTouch(Vec2 touch) {
    attackPad_->press(touch);
    IsTouchRight_ = true;
    TouchRightTime_ = 0;
    if (!isBusy(*Hero_) && !Hero_->isIn(StatusAttack)) Hero_->setStatus(StatusAttack);
}

void FightScene::checkSwipe(Vec2 touch) {
    attackPad_->follow(touch, IsTouchRight_);
    if (!IsTouchRight_ || isBusy(*Hero_)) return;

    const Vec2 swipe = touch - attackPad_->getAnchor();
    if (swipe.y > kSwipeDistance) {
        if (jump()) releaseAttack();
    } else if (swipe.y < -kSwipeDistance) {
        swipeDown();
    } else if (std::abs(swipe.x) > kSwipeDistance) {
        const int dir = swipe.x > 0 ? kFacingRight : kFacingLeft;
        if (Hero_->getNowLeapDir() == dir) return;
        Hero_->setDir(dir);
        Hero_->setStatus(StatusLeap);
    }
}

void FightScene::swipeDown() {
    if (Hero_->getIsLineIntersect()) {
        Hero_->setStatus(StatusDownAttack);
        releaseAttack();
        return;
    }
    if (!Hero_->getIsCanUseLeap()) return;

    const int cost = (Hero_->getTempMPValue() + 5) / 10;
    if (Hero_->getMPValue() < cost) {
        if (!getChildByName("toastPanel")) CommonUtil::showToast(CommonUtil::GetTextValue("noMPSkillTip1"));
        return;
    }
    Hero_->setStatus(StatusJumpDownAttack);
    Hero_->setMPValue(Hero_->getMPValue() - cost);
    releaseAttack();
}

bool FightScene::jump() {
    if (Hero_->getJumpIndex() >= kMostJumps) return false;
    Hero_->setStatus(StatusJump);
    Hero_->addJumpIndex();
    return true;
}

/// Answers whether the attack area, or an attack key, was being held.
bool FightScene::releaseAttack() {
    TouchRightTime_ = 0;
    return std::exchange(IsTouchRight_, false);
}

void FightScene::endAttackTouch(bool mayAttack) {
    if (script_) script_->onAttackTouchEnded();
    attackPad_->release();
    if (releaseAttack() && Hero_->isIn(StatusDefense)) Hero_->setStatus(mayAttack ? StatusAttack : StatusWaiting);
}

// ---- Buttons

void FightScene::touchControl(ui::Widget* sender, TouchEventType type) {
    if (auto* button = dynamic_cast<SkillButton*>(sender)) {
        // A skill button is part of the attack area: pressing it attacks, and it can be swiped. The lift reaches the
        // attack area also when the cast is refused (stunned, knocked, dead), or the hero would go on guarding.
        button->setIsHeld(type == TouchEventType::Began || type == TouchEventType::Moved);
        rightTouchControl(button, type);
        if (type == TouchEventType::Ended && acceptsTouches()) castSkill(button);
        return;
    }
    if (type != TouchEventType::Ended || !acceptsTouches()) return;

    if (sender == backButton_) {
        playEffect(sounds::kButton);
        setGameStatus(GameStatusPause);
    } else if (sender->getName() == "imgTopBar") {
        onTopBar(sender);
    } else if (sender->getName() == "goodsPanel") {
        offerSupplies();
    }
}

// A knock only holds back the release of a finger that was already down: a fresh press has gone through the attack
// area first, and attacking out of a knock takes the hero out of it, so a whole tap casts.
void FightScene::castSkill(SkillButton* button) {
    // The mage's buttons check this too, or she would cast on her way down after dying.
    if (Hero_->getHPValue() <= 0) return;
    if (Hero_->isIn(StatusStunned)) return CommonUtil::showToast("受到了眩晕影响，暂无法使用技能");

    if (button->getSkillData()->getHeroID() == kHeroOne) {
        if (Hero_->isIn(StatusBlow, StatusFallDown)) return;
        if (!std::exchange(IsFinishUseSkillTeach_, true)) {
            UserDefault::getInstance()->setBool(keys::kIsFinishUseSkillTeach, true);
            IsShowTip_ = false;
            Spotlight::remove(this, button);
        }
    }
    button->doCoolTime();
}

void FightScene::onTopBar(ui::Widget* bar) {
    playEffect(sounds::kButton);
    pause();
    updateDBData(keepAlive(this, [this] { openStore(StoreScene::kGiftTab); }));

    auto* defaults = UserDefault::getInstance();
    if (defaults->getInt(keys::kFightStoreTeachTipID) != 0) return;
    defaults->setInt(keys::kFightStoreTeachTipID, 1);
    bar->removeChildByTag(tags::kTeachTip);
}

void FightScene::offerSupplies() {
    IsShowTip_ = true;
    const auto accept = [this] {
        pause();
        openStore(StoreScene::kNoTab);
    };
    auto* dialog = IconTipDialog::createDialog(CommonUtil::GetTextValue("drugSupplies"),
                                               CommonUtil::GetTextValue("isDrugSupplies"), "ui/store/product5/0.png",
                                               "ui/btConfirm.png", accept);
    dialog->setCloseCallback([this] { IsShowTip_ = false; });
    dialog->show();
}

void FightScene::openStore(int tab) {
    auto* store = StoreScene::createScene(this, tab);
    store->setPositionX(CommonUtil::getScreenBorderSpacing());
    addChild(store);
}

}  // namespace zeko
