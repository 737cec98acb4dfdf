/*
 * Fills the slay bar, switches slay mode on when it is full and drains it until the mode ends.
 * addSlayValue() leads to setIsUpSlayBar(true), which changes the look, raises attributes by the
 * unlocked VX pieces and summons a beast. drainSlayBar() then runs the bar down by elapsed time
 * and calls endSlayMode() at zero. In the tutorial the mode switches on without bonuses or beast
 * and does not drain.
 */
#include "actors/HeroArmature.h"
#include "actors/HitEffects.h"
#include "actors/ZhaoHuanShouArmature.h"
#include "data/ActorDataTable.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr float kDrainPerSecond = 5;
constexpr float kDrainReliefPerPiece = 1.25f;
constexpr float kBonusPerPiece = 0.25f;
constexpr float kOpeningInvincibility = 5;

constexpr float kBeastSeconds = 15;
constexpr Vec2 kBeastOffset{120, 100};
// Longer than the 40 s a full bar lasts at the slowest drain, so the dusk does not run out before
// slay mode does. Switching the mode off then passes kBrightenSeconds instead.
constexpr float kDarknessSeconds = 120;
constexpr Color3 kDusk{170, 170, 170};
constexpr float kBrightenSeconds = 0.1f;
constexpr Vec2 kBannerOffset{0, 180};

constexpr int kRescueStage = 3;
constexpr int kRescueMap = 1;

void showTransformation(Node& hero) {
    playOnce("ZEKO2-changeVX", hero, {}, 9999);
}

}  // namespace

bool HeroArmature::hasVXPiece(VXPiece piece) const {
    // The enumerator's position is the index of the unlock flag, so reordering VXPiece would
    // attach the effects to other pieces.
    return getActorData()->getIsUnlockVXEq(static_cast<int>(piece));
}

// The story's rescue lends the heroes attributes that recomputing them from their rows would take away.
bool HeroArmature::keepsRescueAttributes() const {
    const FightScene& scene = *getFightScene();
    return scene.getGameMode() == GameModeNormal && scene.getStageID() == kRescueStage &&
           scene.getSceneID() == kRescueMap;
}

void HeroArmature::addSlayValue(float points) {
    // Points earned during slay mode are lost, so they cannot prolong it.
    if (IsUpSlayBar_) return;
    SlayValue_ += points;
    // The gauge is a child of the glow and carries the same tag, hence the two lookups. At 30
    // points it is scaled to 0.3.
    if (const Node* holder = getChildByTag(kChargeGaugeTag)) {
        if (Node* gauge = holder->getChildByTag(kChargeGaugeTag)) gauge->setScale(SlayValue_ / kFullSlayBar);
    }
    if (SlayValue_ >= kFullSlayBar) {
        SlayValue_ = kFullSlayBar;
        setIsUpSlayBar(true);
    }
    getFightScene()->updateHeroMsgBox();
}

void HeroArmature::setIsUpSlayBar(bool on) {
    IsUpSlayBar_ = on;
    initSpineSlots();
    if (!on) {
        setIsActivationAllVxEq(false);
        // Recomputing with multiplier 1 takes back the bonus given by empower().
        if (!keepsRescueAttributes()) upgradeResetAttr(false, 1);
        if (!hasSlayLook()) return;
        getFightScene()->setBlackBgTime(kBrightenSeconds);
        showTransformation(*this);
        return;
    }

    setIsOpenWarriorsStatus(true);
    if (isInTutorial()) return;
    empower();
    summonBeast();
    if (hasSlayLook()) announceSlayMode();
    // Takes away the charge aura and its gauge, along with any older slay aura, before the new one
    // goes on.
    removeAuras();
    addOverheadGlow(0, kSlayAuraTag);
}

void HeroArmature::empower() {
    float multiplier = 1;
    for (int piece = 0; piece < ActorDataTable::kVXPieceCount; ++piece) {
        // Three unlocked pieces give 1 + 3 * 0.25 = 1.75. With none the multiplier stays 1 and the
        // attributes are left alone.
        if (getActorData()->getIsUnlockVXEq(piece)) multiplier += kBonusPerPiece;
    }
    if (getActorData()->hasAllVXEq()) setIsActivationAllVxEq(true);
    if (multiplier > 1 && !keepsRescueAttributes()) upgradeResetAttr(false, multiplier);
    if (hasVXPiece(VXPiece::Shield)) setInvincibleTime(kOpeningInvincibility);
}

void HeroArmature::summonBeast() {
    auto* beast = ZhaoHuanShouArmature::createZhaoHuanShou(getFightScene(), 0, getActorData(), kBeastSeconds);
    beast->place(getPosition() + Vec2(signOf(getDir()) * kBeastOffset.x, kBeastOffset.y));
    beast->setStatus(StatusRunning);  // in mid-air, so it starts by falling from here
    beast->setDir(getDir());
    getFightScene()->getActorLayer()->addChild(beast);
}

void HeroArmature::announceSlayMode() {
    FightScene& scene = *getFightScene();
    scene.darkenMap(kDarknessSeconds, kDusk);
    showTransformation(*this);
    // The banner appears over the scene's current hero, who need not be the one transforming.
    const HeroArmature* steered = scene.getHero() ? scene.getHero() : this;
    showBanner(scene, "actor/hero/skill/title/imgUI_slayModeTitle.png", steered->getPosition() + kBannerOffset,
               {.riseTime = 1, .fadeInTime = 0.5f, .leaveTime = 0.7f, .leaveScale = 0.4f});
}

void HeroArmature::drainSlayBar(float dt) {
    if (!IsUpSlayBar_ || isInTutorial()) return;
    // A full bar of 100 lasts 20 s at 5 per second. One stamina piece lowers the rate to 3.75,
    // both to 2.5, which makes it 40 s.
    float rate = kDrainPerSecond;
    for (const VXPiece piece : {VXPiece::FirstStamina, VXPiece::SecondStamina}) {
        if (hasVXPiece(piece)) rate -= kDrainReliefPerPiece;
    }
    SlayValue_ -= rate * dt;
    if (SlayValue_ <= 0) endSlayMode();
    getFightScene()->updateHeroMsgBox();
}

// Switching the bar off does not by itself remove the slay aura or close the warriors status, so a
// complete ending has to come through here.
void HeroArmature::endSlayMode() {
    SlayValue_ = 0;
    setIsUpSlayBar(false);
    removeChildByTag(kSlayAuraTag);
    setIsOpenWarriorsStatus(false);
}

}  // namespace zeko
