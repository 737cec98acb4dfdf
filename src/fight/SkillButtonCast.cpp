/*
 * Casts a hero skill from its button. doCoolTime() takes the price, starts the cool-down and the
 * hero's show state, then looks up the skill's timetable by hero and skill id. scheduleStrikes()
 * turns that timetable into delayed AddSkill() calls on the scene, or hands over to startRain(),
 * whose meteors are delayed actions of the button itself. A soared skill adds strikes to the
 * ordinary ones and uses the larger rain.
 */
#include "actors/HeroArmature.h"
#include "actors/HitEffects.h"
#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/ActorDataTable.h"
#include "data/ActorSkillDataTable.h"
#include "effects/SkillArmature.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "fight/FightAnalytics.h"
#include "fight/FightScene.h"
#include "fight/HudMetrics.h"
#include "fight/SkillButton.h"
#include "fight/SkillSchedule.h"
#include "fight/map/KZObjectTMXLayer.h"

namespace zeko {
namespace {

constexpr float kTutorialCoolTime = 1;
constexpr float kInvincibleSeconds = 1;
constexpr Vec2 kTitleAboveHero{0, 180};
constexpr BannerTiming kTitleTiming{.riseTime = 0.75f, .fadeInTime = 0.5f, .leaveTime = 0.7f, .leaveScale = 0.4f};

struct Rain {
    int randomStrikes;
    int enemyStrikes;
};
constexpr Rain kRain{9, 6};
constexpr Rain kSoaredRain{15, 12};
constexpr float kRainPictureHeight = 680;
constexpr float kRainDelay = 2.5f;
constexpr float kRandomStrikeSpacing = 0.33f;
constexpr float kEnemyStrikeSpacing = 0.5f;
/// Random meteors keep this far from the screen's top and right edges.
constexpr float kRainMargin = 200;

/// The mage's hit item shortens her cool-downs at its top level.
float coolTimeFactor(const HeroArmature& hero) {
    const auto quickens = [](const UserEquipmentDataTable* piece) {
        return piece->getLevel() == EquipmentInfo::kTopLevel && piece->getEqSortID() == eq_sort::kHitItem;
    };
    // The test before `?` is the whole `&&` expression, so 0.6 needs both the mage and the item: a
    // cool time of 10 becomes 6, and for another hero it stays 10.
    return hero.isMage() && std::ranges::any_of(hero.getActorData()->getEquipmentDataList(), quickens) ? 0.6f : 1;
}

// Each direction returned becomes a separate strike, so `Both` doubles what one table entry does.
std::vector<int> directionsOf(SkillSchedule::Facing facing, int heroDir) {
    switch (facing) {
        case SkillSchedule::Facing::Hero: return {heroDir};
        case SkillSchedule::Facing::Opposite: return {opposite(heroDir)};
        case SkillSchedule::Facing::Left: return {kFacingLeft};
        case SkillSchedule::Facing::Both: break;
    }
    return {kFacingLeft, kFacingRight};
}

// Returns the particles' parent node rather than the particles, since that is what startRain()
// later removes; null when no particles could be made.
Node* addRainPicture(FightScene& scene) {
    const float mapWidth = scene.getMapLayer()->getMapSize().width;
    // Raised with the top of a screen taller than ours, so that the rain still starts above the view.
    const Vec2 aboveView = Vec2(mapWidth / 2, kRainPictureHeight) + hud::lift();
    auto* particles = addParticles("particle/heroSkill_15.plist", scene, aboveView, 0, SkillButton::kRainTag);
    if (!particles) return nullptr;
    particles->setPosVar({mapWidth, 0});
    particles->setPositionType(ParticleSystem::PositionType::Grouped);
    return particles->getParent();
}

// With a view offset of -300 and a zoom of 0.5, screen x 100 becomes map x (100 + 300) / 0.5 =
// 800.
Vec2 randomPointInView(const FightScene& scene) {
    const Size screen = CommonUtil::getVisibleSize();
    const int x = CommonUtil::getRand(0, static_cast<int>(screen.width - kRainMargin));
    const int y = CommonUtil::getRand(0, static_cast<int>(screen.height - kRainMargin));
    // The view's offset is in screen points and the map is drawn at its zoom, so a zoomed-out view needs both undone,
    // or the meteors would fall off the view's left and bottom.
    return (Vec2(x, y) - scene.getOffsetPoint()) / scene.getMapShowScale();
}

}  // namespace

void SkillButton::doCoolTime() {
    // Nothing has changed yet at this point, so a refused press leaves no trace. A free cast skips
    // the price below as well as this check.
    if (!canPay() && !isFree()) return;
    HeroArmature* hero = FightScene_->getHero();

    // Cooling first, so that the change of MP leaves this button alone.
    IsCooling_ = true;
    CoolTimeValue_ =
        isFree() ? kTutorialCoolTime : static_cast<float>(SkillData_->getCoolTime()) * coolTimeFactor(*hero);
    if (!isFree()) hero->setMPValue(hero->getMPValue() - SkillData_->getUseMPValue());
    setAvailable(false);
    sweep_->setPercentage(100);

    hero->setStatus(ActorBase::StatusSkillShow);
    showTitle();
    analytics::reportSkillUse(*SkillData_);
    hero->setInvincibleTime(kInvincibleSeconds);
    // Comes before scheduleStrikes() reads getIsSoaring(), so a change made to that here would
    // already count for this cast.
    SkillData_->practise();
    // A skill without a timetable gets no strikes from here, though its price, cool-down and title
    // have already taken effect.
    if (const auto* schedule = SkillSchedule::find(SkillData_->getHeroID(), SkillData_->getSkillID())) {
        scheduleStrikes(*schedule);
    }
}

void SkillButton::showTitle() const {
    // The two ids are joined without a separator: hero 1 and skill 3 give imgSkillName_13.png.
    const std::string picture =
        fmt::format("actor/hero/skill/title/imgSkillName_{}{}.png", SkillData_->getHeroID(), SkillData_->getSkillID());
    showBanner(*FightScene_, picture, FightScene_->getHero()->getPosition() + kTitleAboveHero, kTitleTiming);
}

void SkillButton::scheduleStrikes(const SkillSchedule& schedule) {
    const bool isSoared = SkillData_->getIsSoaring();
    const auto scheduleAll = [this](const std::vector<SkillSchedule::Strike>& strikes) {
        for (const auto& strike : strikes) {
            // The hero's direction is read now, at the cast, and not when the strike falls due;
            // turning round during the delay does not change the direction passed on.
            for (const int dir : directionsOf(strike.facing, FightScene_->getHero()->getDir())) {
                FightScene_->AddSkill(dir, strike.delay, SkillData_, strike.pointTypeX, strike.pointTypeY,
                                      strike.hurtPercent);
            }
        }
    };
    if (schedule.sound) playEffect(schedule.sound);
    scheduleAll(schedule.strikes);
    if (isSoared) scheduleAll(schedule.soaredStrikes);
    if (schedule.isRain) startRain();
    // The ordinary dark time decides whether the map darkens at all, so an entry with only a
    // soared time would leave it lit.
    if (schedule.darkTime > 0) FightScene_->darkenMap(isSoared ? schedule.soaredDarkTime : schedule.darkTime);
}

/// The meteors are this button's own actions, so a hero switch, which rebuilds the buttons, ends the rain.
void SkillButton::startRain() {
    const Rain rain = SkillData_->getIsSoaring() ? kSoaredRain : kRain;
    // The counted reference keeps the node valid for the delayed lambdas, even if the scene has
    // dropped it by then. It may be null, hence the test before removal.
    const RefPtr<Node> picture = addRainPicture(*FightScene_);
    // The ordinary nine fall from 2.5 s to 2.5 + 0.33 * 8 = 5.14 s, the soared fifteen until 7.12
    // s. The aimed meteors below overlap them, ending at 5 s or at 8 s.
    for (int i = 0; i < rain.randomStrikes; ++i) {
        runAction(act::after(kRainDelay + kRandomStrikeSpacing * i, [this, picture, i] {
            if (picture && i == kRain.randomStrikes - 1) picture->removeFromParent();
            addMeteor(randomPointInView(*FightScene_));
        }));
    }
    for (int i = 0; i < rain.enemyStrikes; ++i) {
        runAction(act::after(kRainDelay + kEnemyStrikeSpacing * i, [this] { strikeRandomEnemy(); }));
    }
}

void SkillButton::addMeteor(Vec2 position) const {
    FightScene_->getEffectLayer()->addChild(
        SkillArmature::createSkill(FightScene_, FightScene_->getHeroTwo(), SkillData_, kFacingLeft, 0, 0, position, 1));
}

// The target is drawn when the meteor falls due, so enemies that arrive during the rain can be hit
// too. If the scene reports no enemies, this meteor is dropped.
void SkillButton::strikeRandomEnemy() const {
    if (FightScene_->isNotEnemy()) return;
    auto enemies = FightScene_->findActors<ActorBase>();
    // The search by base type can return heroes as well, so they are taken out before the draw.
    std::erase_if(enemies, [](const ActorBase* actor) { return !actor->isEnemy(); });
    addMeteor(enemies[CommonUtil::getRand(0, static_cast<int>(enemies.size()) - 1)]->getPosition());
}

}  // namespace zeko
