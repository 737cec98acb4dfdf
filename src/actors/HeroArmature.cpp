/*
 * Creates the player's hero and decides what he looks like. createHero loads his data, then builds
 * the skeleton, the overhead bar and the title in that order. Clothes go one way: initSpineSlots
 * asks chooseSkins, keeps the answer in skins_ and dresses the skeleton with it. Skins and
 * animation names both depend on the costume and on slay mode, so chooseSkins and animationFor
 * must change together.
 */
#include "actors/HeroArmature.h"

#include "actors/OverheadBar.h"
#include "app/MusicManager.h"
#include "data/ActorDataTable.h"
#include "data/DefaultsKeys.h"
#include "data/UserDataTable.h"
#include "engine/io/UserDefault.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr int kTutorialVitals = 999999;
constexpr int kLastPlainLookStage = 6;
constexpr const char* kCostumeSuffix = "2";
constexpr float kLifeBarGap = 16;
constexpr float kTitleScale = 11.f / 13;

}  // namespace

HeroArmature::HeroArmature() : HeroBase(ActorKind::Hero) {
    IsLockMapScroll_ = true;
}

HeroArmature* HeroArmature::createHero(FightScene* scene, int heroIndex) {
    auto* hero = make<HeroArmature>();
    // The data row read below comes from initHero, so a failure has to end here; callers must
    // expect null.
    if (!hero->initHero(scene, heroIndex)) return nullptr;

    const ActorDataTable& row = *hero->getActorData();
    hero->setTempHPValue(hero->isInTutorial() ? kTutorialVitals : row.getHPValue());
    hero->setTempMPValue(hero->isInTutorial() ? kTutorialVitals : row.getMPValue());
    hero->updateFightSceneMsg();
    // The body must exist before the statuses are set and before initEventListener begins to
    // listen to it.
    hero->initSkeleton();
    hero->setStatus(StatusClearEffects);
    hero->setStatus(StatusReset);
    hero->initEventListener();
    hero->upgradeResetAttr(true, 1);
    return hero;
}

void HeroArmature::initSkeleton() {
    if (const auto* costume = getActorData()->getEquipment(eq_sort::kCostume)) {
        // The costume id and the player's saved choice to show it are set first, because the skin,
        // the suffix and chooseSkins below depend on them.
        setUsedSZID(costume->getEqLevelID());
        setIsShowSZ(UserDefault::getInstance()->getBool(keys::isShowSZ(getActorData()->getHeroID())));
    }
    const std::string skin = showsCostume() ? HeroSkins::costume(getUsedSZID()).clothes : HeroSkins::kBare;
    // Creating the skeleton also calls initSpineSlots, which dresses it over this first skin.
    initActorSpine(isMage() ? "heroTwo" : "heroOne", skin, "waiting", true);

    // With a costume "attackOne" becomes "attackOne2", so the mixes must be registered under the
    // suffixed names.
    const std::string suffix = showsCostume() ? kCostumeSuffix : "";
    addMovementMixes(suffix);
    if (isMage()) return;
    addMix("attackOne" + suffix, "attackTwo" + suffix);
    addMix("attackTwo" + suffix, "attackThree" + suffix);
}

void HeroArmature::initEventListener() {
    LifeBar_ = OverheadBar::addTo(*this, getActorSize().height + kLifeBarGap);

    const std::string title = UserDefault::getInstance()->getString(keys::actorUseTitle(getActorType()));
    if (!title.empty()) {
        auto* label = ui::TextBMFont::create(title, "fonts/zekoNormalText.fnt");
        label->setScale(kTitleScale);
        label->setAnchorPoint({0.5f, 0});
        label->setPosition({0, LifeBar_->getBarHeight() * 1.25f});
        // As a child of the bar, the title moves and hides with it.
        LifeBar_->addChild(label);
    }
    listenToSkeleton();
}

bool HeroArmature::isInTutorial() const {
    return getFightScene()->getGameMode() == GameModeTeach;
}

// Costumes, dressing up and the splendour of slay mode all wait until the opening stages are behind the player.
bool HeroArmature::hasSlayLook() const {
    // Stage 6 is still plain; 7 is the first with the full look.
    return UserDataTable::player()->getStageID() > kLastPlainLookStage;
}

HeroSkins HeroArmature::chooseSkins() const {
    if (!hasSlayLook()) {
        if (getFightScene()->getIsUseEq6Skin()) return HeroSkins::all(HeroSkins::kDivine);
        // With nothing on at all, the slots go on showing what they show.
        if (getActorData()->getEquipmentDataList().empty()) return skins_;
        return HeroSkins::worn(*getActorData());
    }
    // The order is the priority: slay mode covers a costume, and a costume covers the chosen
    // equipment.
    if (IsUpSlayBar_) return HeroSkins::all(HeroSkins::kSlayMode);
    if (showsCostume()) return HeroSkins::costume(getUsedSZID());
    // A hero who follows his equipment and wears no helmet gets the bare head, not a skin that no skeleton has: that
    // would leave the head as it was, which after slay mode is the slay-mode head.
    return HeroSkins::chosen(*getActorData(), getActorType());
}

void HeroArmature::initSpineSlots() {
    // Stored before dressing, because chooseSkins may answer with the present skins_.
    skins_ = chooseSkins();
    changeSpineSlots(skins_);
}

void HeroArmature::changeSpineSlots(const HeroSkins& skins) {
    skins.dress(*getActorSpine());
}

void HeroArmature::createWarriorsSpine() {
    leaveAfterImage(HeroSkins::kSlayMode, HeroSkins::Slots::All);
}

std::string HeroArmature::animationFor(const std::string& segment) const {
    // Slay mode uses the plain names even over a costume, as its skins replace the costume:
    // "waiting2" goes back to "waiting".
    return showsCostume() && !IsUpSlayBar_ ? segment + kCostumeSuffix : segment;
}

int HeroArmature::steering() const {
    return getFightScene()->getLeftContorlDir();
}

void HeroArmature::playVoice(const std::string& sound) const {
    // The sound is the part of the file name after the hero's: "Jump" gives
    // "audio/heroOneJump.mp3" for the warrior.
    playEffect((isMage() ? "audio/heroTwo" : "audio/heroOne") + sound + ".mp3");
}

}  // namespace zeko
