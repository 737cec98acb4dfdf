/*
 * Builds the bosses of the stages and carries them through rage, death and the splitting of the
 * boss rush. createBoss puts its own figures on top of BossBase's set-up, and checkStatus then
 * drives the boss by the tick: rage clock first, then the common checks, then movement. On
 * entering StatusDead, BossBase calls die, which gives the rewards, clears the field by game mode
 * and fades the body out. The split index sets the size and decides whether a death makes two
 * copies.
 */
#include "foes/BossArmature.h"

#include <algorithm>

#include "actors/DamageRules.h"
#include "actors/HeroArmature.h"
#include "actors/HitEffects.h"
#include "actors/Targeting.h"
#include "app/CommonUtil.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Armature.h"
#include "fight/BossMsgLayout.h"
#include "fight/FightScene.h"
#include "foes/KillRewards.h"
#include "foes/Loot.h"

namespace zeko {
namespace {

constexpr int kProvokeChance = 5;  // in 101
constexpr float kProvokedRageTime = 2;

constexpr int kLastSplitIndex = 2;
constexpr float kShrinkPerSplit = 0.2f;
constexpr int kLevelsLostPerSplit = 5;
constexpr Vec2 kSplitSpots[] = {{-100, 100}, {100, 100}};
constexpr Vec2 kAboveSplitSpot{0, 40};

// The actors may add children to the layer as they die, so the loop walks a copy.
void endAllButFriends(const Node& layer) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<RefPtr<Node>> children = layer.getChildren();
    // The boss whose death led here already has its status stored as dead, so it is passed over.
    // That also ends the nesting when another boss dies in this loop and walks the layer in turn.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* actor = dynamic_cast<ActorBase*>(child->get());
        if (!actor || actor->isFriendly() || actor->isIn(ActorBase::StatusDead)) continue;
        actor->setStatus(ActorBase::StatusDead);
    }
}

}  // namespace

BossArmature* BossArmature::createBoss(FightScene* scene, int bossType, int level, Vec2 position) {
    auto* boss = make<BossArmature>();
    if (!boss->initBoss(scene, bossType, level, position)) return nullptr;

    const BossDataTable& row = *boss->getBossData();
    // Doubled as a float, where a large row value cannot overflow. initVitals also writes hit and
    // miss, so the caps below must follow it.
    boss->initVitals(saturatingInt(2 * static_cast<float>(row.getHPValue())));
    boss->setHurtType(row.getHurtType());
    boss->setAttackValue((row.getHurtType() == kPhysical ? row.getPAttackValue() : row.getSAttackValue()) / 2);
    boss->setPDefenseValue(row.getPDefenseValue());
    boss->setSDefenseValue(row.getSDefenseValue());
    boss->addGroundShadow();
    boss->setHitValue(std::min(boss->getHitValue(), HeroArmature::kHitCap));
    boss->setMissValue(std::min(boss->getMissValue(), HeroArmature::kMissCap));
    return boss;
}

// Bosses that fight together share one bar, which shows whichever was hurt last. A boss that is just being made has
// no maximum yet, and leaves the bar's as it was until its life next changes.
void BossArmature::setHPValue(int hp) {
    storeHPValue(hp);
    BossMsgLayout* bar = getFightScene()->getBossMsgLayout();
    if (!bar) return;
    if (getTempHPValue() > 0) bar->setMaxHPValue(getTempHPValue());
    bar->setHpValue(std::max(hp, 0));
}

void BossArmature::setStatus(ActorStatusEnum status) {
    // A raging boss ignores StatusByAttack in BossBase, so a hold that falls in its rage leaves
    // the status as it is.
    const bool isHeld = (status == StatusWaiting || status == StatusRunning) && isHeldByBuff();
    BossBase::setStatus(isHeld ? StatusByAttack : status);
}

void BossArmature::checkStatus(float dt) {
    if (isIn(StatusDead)) return;
    updateRage(dt);
    ActorBase::checkStatus(dt);
    // In the air the boss moves on every tick that gets here, so a fall does not wait for the
    // flag.
    if (getIsCanCheckActor() || !getIsLineIntersect()) move(dt);
}

std::vector<ActorBase*> BossArmature::prey() const {
    return visibleHeroSideActors(*getFightScene());
}

bool BossArmature::mayAttack(const ActorBase& target) const {
    return isWorthAttacking(target);
}

float BossArmature::shrunk(float scale) const {
    // At split index 1 a scale of 1 becomes 0.8, at index 2 it becomes 0.6.
    return scale * (1 - kShrinkPerSplit * static_cast<float>(NowSplitIndex_));
}

void BossArmature::updateRage(float dt) {
    // The calm clock stands still during rage. Unless a blow provokes one earlier, the first rage
    // lasts 5 seconds; tickRage then reloads the counter with 10.
    if (isRaging()) {
        if (tickRage(RageTime_, dt, shrunk(1))) showRageOnBar();
        return;
    }
    RageCoolTime_ -= dt;
    if (RageCoolTime_ > 0) return;
    RageCoolTime_ = kCalmTime;
    setIsForcedStatus(true);
    showRageOnBar();
    // An unsplit boss grows to 1.25, a copy at split index 1 to 0.8 + 0.25 = 1.05.
    runAction(act::scaleTo(kResizeTime, shrunk(1) + (kRageScale - 1)));
}

void BossArmature::showRageOnBar() {
    BossMsgLayout* bar = getFightScene()->getBossMsgLayout();
    if (!bar) return;
    setHPValue(getHPValue());
    bar->doRunAway(isRaging());
}

bool BossArmature::showHurtLife(Hit hit) {
    // StatusSkillShow starts the second attack on the spot. The flag is set before the blow is
    // passed on, so a StatusByAttack that follows cannot break that attack off.
    if (!isRaging() && CommonUtil::getRand(0, 100) < kProvokeChance) {
        setStatus(StatusSkillShow);
        setIsForcedStatus(true);
        RageTime_ = kProvokedRageTime;
    }
    return BossBase::showHurtLife(std::move(hit));
}

void BossArmature::die() {
    FightScene& scene = *getFightScene();
    for (const Buff buff : {Buff::Entangle, Buff::Stun, Buff::Poison, Buff::Weakness, Buff::Freeze}) cancelBuff(buff);

    advanceBossTasks(getActorType());
    scene.setHeroKillEnemyCount(scene.getHeroKillEnemyCount() + 1);
    shareExperience(scene, getBossData()->getDropExpValue(), getBossData()->getLevel());
    scene.getHero()->updateFightSceneMsg();
    setCurrentSegment("byAttack");

    clearField();
    BossLoot(*this).dropGold();
    getActorArmature()->runAction(act::sequence(act::fadeOut(kFadeOutTime), act::call([this] { setVisible(false); })));
}

void BossArmature::clearField() {
    FightScene& scene = *getFightScene();
    // In the endless and rush modes the other foes fight on and the count of bosses drops by one;
    // in other modes this death ends them too.
    if (isEndlessMode(scene.getGameMode())) {
        scene.setEndlessStageBossCount(scene.getEndlessStageBossCount() - 1);
    } else if (scene.getGameMode() == GameModeMoku) {
        scene.setMokuStageBossCount(scene.getMokuStageBossCount() - 1);
        // Indices 0 and 1 split, index 2 does not: one boss gives two copies, then four, so 1 + 2
        // + 4 = 7 deaths come off the count.
        if (NowSplitIndex_ < kLastSplitIndex) split();
    } else {
        endAllButFriends(*scene.getActorLayer());
    }
    endAllButFriends(*scene.getEffectLayer());
    scene.setEnemyVectorIsNull(true);
}

void BossArmature::split() {
    for (const Vec2 offset : kSplitSpots) {
        const Vec2 spot = getPosition() + offset;
        // Runs when the entry effect is over, so it holds the spot by value and is wrapped in
        // keepAlive for the boss whose row and index it reads. A boss of level 30 at (500, 200)
        // gives copies of level 25 at (400, 340) and (600, 340).
        const auto addCopy = [this, spot] {
            const int level = getBossData()->getLevel() - kLevelsLostPerSplit;
            BossArmature* copy = createBoss(getFightScene(), getActorType(), level, spot + kAboveSplitSpot);
            // The index comes before the scale, because shrunk reads it from the copy.
            copy->setNowSplitIndex(NowSplitIndex_ + 1);
            copy->setScale(copy->shrunk(1));
            getFightScene()->getActorLayer()->addChild(copy);
        };
        playOnce("EnemyEnter", *getFightScene()->getActorLayer(), spot)
            ->setMovementListener([addCopy = keepAlive(this, addCopy)](MovementEvent event, const std::string&) {
                if (event == MovementEvent::Complete) addCopy();
            });
    }
}

}  // namespace zeko
