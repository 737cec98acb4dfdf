#include <algorithm>
#include <cmath>

#include "actors/HeroArmature.h"
#include "actors/NextStageEnterArmature.h"
#include "app/CommonUtil.h"
#include "data/ActorDataTable.h"
#include "data/DBManager.h"
#include "data/TaskDataTable.h"
#include "engine/ui/Text.h"
#include "fight/FightScene.h"
#include "fight/map/KZObjectTMXLayer.h"

namespace zeko {
namespace {

constexpr float kCameraReturnPerTick = 10;
constexpr float kCameraRiseHeight = 250;  // a start point above this lifts the camera
constexpr float kSlayPerSecondBlocking = 20;
constexpr float kKnockDownRest = 1;
constexpr float kGetUpInvincibility = 2;

constexpr float kFallPenalty = 0.25f;  // of maximum HP
constexpr float kDropInHeight = 480;
constexpr float kFallToastSeconds = 3;

constexpr float kHeightLabelFrom = 1000;
constexpr float kPointsPerMetre = 10;
constexpr float kHeightAchievementFrom = 20000;
constexpr int kHeightAchievement = 8;

float approach(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

// The camera offset that shows the map's start point.
float startCameraX(FightScene& scene) {
    const float zoom = scene.getMapShowScale();
    const float viewWidth = CommonUtil::getVisibleSize().width / zoom;
    const float centred = viewWidth / 2 - scene.getMapLayer()->getStartPoint().x;
    if (scene.getGameMode() != GameModeTeach) return std::min(centred, 0.f);

    const float mapWidth = scene.getMapLayer()->getMapSize().width * zoom;
    if (mapWidth < centred) return viewWidth - mapWidth;
    return viewWidth > centred ? 0 : centred;
}

int regenerated(int value, int maximum, float percent) {
    return static_cast<int>(static_cast<float>(value) + static_cast<float>(maximum) * percent / 100);
}

}  // namespace

void HeroArmature::checkStatus(float dt) {
    if (getFightScene()->getIsPauseWithoutDialog() || isIn(StatusDead)) return;
    if (isIn(StatusReset)) setStatus(StatusWaiting);
    ActorBase::checkStatus(dt);
    if (isBodyAtRest() && handOverAfterDeath(dt)) return;

    drainSlayBar(dt);
    if (canBeSteered() && !isIn(StatusFallDown, StatusNone)) walk(walkingStep(dt));
    if (isAtExit()) return getFightScene()->setGameStatus(GameStatusNextMap);

    if (getIsOpenWarriorsStatus() && isAfterImageDue(dt)) createWarriorsSpine();
    checkUsedDrug();
    regenerate(dt);
    if (move(dt)) expireCombo(dt);
}

// A body that has dropped out of the map will never find a floor, so that counts as resting too.
bool HeroArmature::isBodyAtRest() const {
    return isIn(StatusNone) && (getIsLineIntersect() || getPositionY() + getActorSize().height < 0);
}

// Pans back to the start point, where the other hero will appear. True once the fight has been handed over.
bool HeroArmature::handOverAfterDeath(float dt) {
    FightScene& scene = *getFightScene();
    const float step = dt / FightScene::kTickInterval * kCameraReturnPerTick;
    const float targetX = startCameraX(scene);
    const float startY = scene.getMapLayer()->getStartPoint().y;

    Vec2 camera = scene.getOffsetPoint();
    camera.x = approach(camera.x, targetX, step);
    if (startY > kCameraRiseHeight) camera.y = approach(camera.y, kCameraRiseHeight - (startY + 10), step);
    setIsCheckScrollLayer(false);
    scene.setOffsetPoint(camera);
    if (camera.x != targetX) return false;

    if (HPValue_ > 0) {
        setIsLineIntersect(false);
        setStatus(StatusLand);
        return false;
    }
    storeStatus(StatusDead);
    scene.changeHero();
    return true;
}

bool HeroArmature::isAtExit() const {
    const auto* exit = getFightScene()->getNextStageEnterArmature();
    return exit && getIsLineIntersect() && touches(*exit);
}

float HeroArmature::walkingStep(float dt) const {
    const float plain = getMoveSpanValue() * dt;
    float step = plain;
    for (const VXPiece piece : {VXPiece::FirstSpeed, VXPiece::SecondSpeed}) {
        if (IsUpSlayBar_ && hasVXPiece(piece)) step += plain * 0.25f;
    }
    return isIn(StatusRunning) ? step : step / kAirDrag;
}

void HeroArmature::regenerate(float dt) {
    if (HPValue_ <= 0 || !isSecondOver(dt)) return;
    const ActorDataTable& row = *getActorData();
    if (row.getRestoreHpPercent() > 0) setHPValue(regenerated(HPValue_, getTempHPValue(), row.getRestoreHpPercent()));
    if (row.getRestoreMpPercent() > 0) setMPValue(regenerated(MPValue_, getTempMPValue(), row.getRestoreMpPercent()));
}

// Blocking runs the regeneration timer a second time.
void HeroArmature::defend(float dt) {
    if (HPValue_ > 0 && isSecondOver(dt)) {
        setHPValue(HPValue_ + getActorData()->getRestoreHPValue());
        setMPValue(MPValue_ + getActorData()->getRestoreMPValue());
    }
    addSlayValue(dt * kSlayPerSecondBlocking);
}

// The motion of the current status. This and the steps it calls answer whether the combo clock runs on this tick.
bool HeroArmature::move(float dt) {
    switch (getStatus()) {
        case StatusWaiting: setIsInitPostion(false); [[fallthrough]];
        case StatusRunning:
            if (!getIsLineIntersect()) setStatus(StatusLand);
            return true;
        case StatusLeap: advanceLeap(dt); return true;
        case StatusDefense: defend(dt); return true;
        case StatusJump:
        case StatusLand: return fly(dt);
        // A body that has come to rest stays where it fell while the camera pans back: flown on, it would skid along
        // the floor at its flight's speed.
        case StatusNone: return (isBodyAtRest() && getStartVY() <= 0) || fly(dt);
        case StatusBlow:
        case StatusStunned: return (getIsLineIntersect() && getStartVY() <= 0) || fly(dt);
        case StatusFallDown: return !restAfterKnockDown(dt) && fly(dt);
        default: return !isAttacking() || moveInAttack(dt);
    }
}

bool HeroArmature::moveInAttack(float dt) {
    const bool isDive = isIn(StatusJumpDownAttack);
    if (!isAttackGrounded()) {
        if (!isDive || !isMage()) return fly(dt);
        hover(dt);
    } else if (!isDive || isMage()) {
        resetAirMoves();
    } else if (getStartVY() > 0) {
        return fly(dt);
    } else if (!bounceOffGround()) {
        touchDown();
    }
    return false;
}

// False while the hero is still tumbling.
bool HeroArmature::restAfterKnockDown(float dt) {
    const bool isStill = getVy() <= kRestingSpeed && (getVx() == 0 || std::abs(getVy()) < kRestingSpeed);
    if (!getIsLineIntersect() || getStartVY() > 0 || !isStill) return false;
    FallDownTime_ += dt;
    if (FallDownTime_ < kKnockDownRest) return true;

    FallDownTime_ = 0;
    storeStatus(StatusWaiting);
    if (HPValue_ <= 0) {
        setStatus(StatusDead);  // it was refused while the hero lay there
    } else {
        touchDown();
        setInvincibleTime(kGetUpInvincibility);
    }
    return true;
}

bool HeroArmature::fly(float dt) {
    advanceFlight(dt);
    if (getIsLineIntersect() && getVy() <= 0) {
        if (isIn(StatusFallDown)) return getVx() != 0 && bounce();
        if (!isIn(StatusNone, StatusStunned, StatusJumpDownAttack, StatusAttack)) touchDown();
    } else if (hasReachedApex()) {
        // Floors only catch a flight that started downwards, so every flight starts anew at its top.
        if (isAttacking() || isIn(StatusFallDown, StatusNone)) {
            restartFlight(0, getVx());
        } else {
            setStatus(StatusLand);
        }
    }
    return true;
}

// Always by way of waiting, which gives the leap back.
void HeroArmature::touchDown() {
    setStatus(StatusWaiting);
    if (steering() != kNoDirection) setStatus(StatusRunning);
}

void HeroArmature::setPosition(Vec2 position) {
    if (isIn(StatusDead)) return;
    HeroBase::setPosition(position);

    const float height = getPositionY();
    if (height >= kHeightAchievementFrom) DBManager::setTaskPercent(task::kAchievement, kHeightAchievement, 1);
    ui::TextBMFont* label = getFightScene()->getNowHeightTextBMFont();
    if (!label) return;
    label->setVisible(height > kHeightLabelFrom);
    if (label->isVisible()) {
        const int metres = static_cast<int>(height / kPointsPerMetre);
        label->setString(CommonUtil::GetTextValue("heroNowHeightValue") + std::to_string(metres) + "m");
    }
}

void HeroArmature::onFellOffMap() {
    // A knock-down would refuse every status below, and its old path would drop the hero again at once.
    if (isIn(StatusFallDown)) storeStatus(StatusWaiting);

    const float remaining = static_cast<float>(HPValue_) - static_cast<float>(getTempHPValue()) * kFallPenalty;
    if (remaining > 0) {
        CommonUtil::showToast(CommonUtil::GetTextValue("carelessFall"), kFallToastSeconds);
        setHPValue(static_cast<int>(remaining));
        setIsInitPostion(true);
        // Past the hero's own checks: no collision, no scrolling.
        Node::setPosition({getPositionX(), kDropInHeight});  // NOLINT(bugprone-parent-virtual-call)
        setStatus(StatusLand);
    } else {
        CommonUtil::showToast(getActorData()->getName() + CommonUtil::GetTextValue("accidentalDeath"),
                              kFallToastSeconds);
        setHPValue(0);
        setStatus(StatusNone);
    }
}

}  // namespace zeko
