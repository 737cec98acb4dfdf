/*
 * Turns attack events of the hero's animation into damage. An event either fires the mage's bolts
 * or goes to setAttack(), which picks one Strike by the current status and segment, tests its area
 * against the living foes and lets deal() apply the hurt, push and blow. AttackIndex_ carries the
 * combo from one event to the next and decides when the mage's finisher is due.
 */
#include <optional>

#include "actors/Dice.h"
#include "actors/HeroArmature.h"
#include "actors/PassiveSkills.h"
#include "data/UserPropsDataTable.h"
#include "effects/HeroBullet.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr int kMageComboSteps = 5;
constexpr float kVolleyArcHeight = 160;

}  // namespace

// One melee move: what it covers and what it does to each foe inside.
struct HeroArmature::Strike {
    struct Knock {
        int speedX;
        int speedY;
        float spanX = kDefaultSpanX;
    };

    Rect area;
    const char* hitEffect;
    float percent;
    std::optional<Knock> knock = {};
    float push = 0;  // a shove along the ground
};

void HeroArmature::onAttackEvent() {
    const bool isShot = isMage() && isIn(StatusAttack);
    if (isShot) {
        shoot();
    } else {
        setAttack();
    }
    // Events of other moves advance the index too. The mage's fifth shot takes it from 4 back to
    // 0, the warrior's third step from 2 to 0. Clearing ComboTime_ reopens the window after which
    // expireCombo() would reset the index.
    AttackIndex_ = (AttackIndex_ + 1) % (isShot ? kMageComboSteps : kWarriorComboSteps);
    ComboTime_ = 0;
}

void HeroArmature::shoot() {
    const bool isFinisher = AttackIndex_ == kMageComboSteps - 1;
    playVoice(isFinisher ? "AttackSound_1" : "AttackSound_0");
    // At level 3 with an attack value of 50, each arcing bolt carries 3 * 10 + 100 + 50 = 180. The
    // straight bolt below is fired on every shot, finisher or not, and carries 50.
    if (const int level = skillLevel(kMageVolleySkill); isFinisher && level > 0) {
        for (const BulletPath path : {BulletPath::ArcUp, BulletPath::ArcDown}) {
            fireBolt(path, level * 10 + 100 + getAttackValue(), kVolleyArcHeight);
        }
    }
    fireBolt(BulletPath::Straight, getAttackValue(), 0);
}

// The bolts fall to the left and right in turn, spreading outwards.
void HeroArmature::rainBolts() {
    playVoice("AttackSound_1");
    // Rolled once, so the whole rain shares one value. Adding 0.5 before the cast rounds to the
    // nearest integer: 53 * 0.6 + 0.5 = 32.3 becomes 32.
    const int attack = static_cast<int>((getAttackValue() + rollSpread(3)) * 0.6 + 0.5);
    scheduleBoltRain([this, attack](int index) {
        // Bolts 0 and 1 start 4 to the left and right with arc heights -48 and 48, bolts 2 and 3
        // start 20 out with -50 and 50. The position is read as each bolt is made, so the rain
        // follows a moving hero.
        const int side = index % 2 == 1 ? 1 : -1;
        const int pair = index / 2;
        auto* bolt =
            HeroJumpDownBullet::createHeroBullet({.shooter = this,
                                                  .attack = attack,
                                                  .position = getPosition() + Vec2(side * (pair * 16 + 4), 200),
                                                  .arcHeight = static_cast<float>(side * 2 * (pair + 24))});
        bolt->setIsNormalAttack(false);
        getFightScene()->getEffectLayer()->addChild(bolt);
    });
}

std::optional<HeroArmature::Strike> HeroArmature::currentStrike() const {
    using Knock = Strike::Knock;
    const bool isPressing = steering() != kNoDirection;
    switch (getStatus()) {
        case StatusAttack:
            if (getCurrentSegmentName() == "attackThree") {
                return Strike{areaInFront({200, 140}), "0010", 100, Knock{isPressing ? 240 : 160, 120}};
            }
            return Strike{areaInFront({180, 120}), "0010", 100, std::nullopt, isPressing ? 32.f : 28.f};
        case StatusUpAttack: return Strike{areaInFront({isMage() ? 200 : 180, 120}), "0010", 150, Knock{50, 400}};
        case StatusDownAttack:
            return Strike{areaInFront({360, 120}, isMage() ? 0 : 50), isMage() ? "0016" : "0003", 75, Knock{120, 320}};
        case StatusJumpDownAttack: return Strike{areaInFront({120, 120}, 60), "0003", 75, Knock{120, 240}};
        // Centred on the hero, reaching 250 to either side, so the facing does not matter here.
        case StatusLeap: return Strike{{getPosition() - Vec2(250, 80), {500, 160}}, "0029", 20, Knock{140, 280, 2.5f}};
        case StatusSkillShow: return Strike{areaInFront({200, 140}), isMage() ? "0016" : "0010", 100};
        default: return std::nullopt;
    }
}

void HeroArmature::setAttack() {
    if (isMage() && isIn(StatusJumpDownAttack)) return rainBolts();
    const auto strike = currentStrike();
    if (!strike) return;

    bool connected = false;
    for (ActorBase* foe : livingFoes()) {
        if (!strike->area.intersects(foe->getCollisionRect())) continue;
        deal(*strike, *foe);
        connected = true;
    }
    // Runs once per strike, however many foes it hit. A skill pose deals its damage without
    // counting towards the combo.
    if (connected && !isIn(StatusSkillShow)) {
        onStrikeLanded();
        playVoice("AttackHurtSound");
    }
    if (isIn(StatusDownAttack)) shakeForDownAttack();
}

void HeroArmature::deal(const Strike& strike, ActorBase& foe) {
    // While the count is above zero, a strike of 150 percent lands as 300.
    const float boost = UserPropsDataTable::getHurtPropsCount() > 0 ? 2.f : 1.f;
    foe.showHurtLife({.attacker = this,
                      .dir = opposite(getDir()),
                      .numberStyle = NumberStyle::Enemy,
                      .attack = getAttackValue() + rollSpread(2),
                      .hitEffect = strike.hitEffect,
                      .percent = boost * strike.percent});

    if (strike.push > 0) foe.setPositionX(foe.getPositionX() + signOf(getDir()) * strike.push);
    // A dive juggles what is already in the air and leaves the rest standing.
    if (!strike.knock || (isIn(StatusJumpDownAttack) && foe.getIsLineIntersect())) return;
    foe.setBlow(getDir(), strike.knock->speedX, strike.knock->speedY, strike.knock->spanX);
}

}  // namespace zeko
