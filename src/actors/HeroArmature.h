#pragma once

#include <optional>
#include <string>

#include "actors/HeroBase.h"

namespace zeko {

class OverheadBar;

// A hero the player steers: the warrior (kHeroOne) or the mage (kHeroTwo).
class HeroArmature : public HeroBase {
public:
    static constexpr float kFullSlayBar = 100;
    static constexpr float kHitCap = 250;
    static constexpr float kMissCap = 150;

    HeroArmature();

    // ---- Creation and appearance (HeroArmature.cpp)

    // Not yet added to a parent; null when the hero has no data row.
    static HeroArmature* createHero(FightScene* scene, int heroIndex);
    void initSpineSlots() override;
    // Dresses the skeleton without changing the hero's own choice of skins.
    void changeSpineSlots(const HeroSkins& skins);
    const HeroSkins& getSkins() const { return skins_; }
    void createWarriorsSpine();

    // ---- Status machine (HeroStatus.cpp) and tick (HeroTick.cpp)

    void setStatus(ActorStatusEnum status) override;
    void checkStatus(float dt) override;
    void setPosition(Vec2 position) override;

    // ---- Attacks (HeroAttacks.cpp)

    void setAttack();

    // ---- Attributes, potions and proficiency (HeroVitals.cpp)

    void upgradeResetAttr(bool refill, float multiplier);
    // Critical and dodge chances from the data row, within their caps.
    void resetChances(float multiplier = 1);
    void setHPValue(int hp) override;
    void setMPValue(int mp) override;
    void usedHpDrug();
    void usedMpDrug();
    void checkUsedDrug();
    void checkAddEqProficiencyValue(int eqSortID, int add);
    void updateFightSceneMsg();

    PROPERTY(int, UseHpDurgValue, 0);  // restored by potions, not yet turned into proficiency
    PROPERTY(int, UseMpDurgValue, 0);
    PROPERTY(int, HurtHpValueCount, 0);  // lost, not yet turned into proficiency
    PROPERTY(bool, IsHurted, false);
    PROPERTY(bool, IsCanVampire, true);

    // ---- Slay mode (HeroSlayMode.cpp)

    void addSlayValue(float points);
    void setIsUpSlayBar(bool on);

    PROPERTY(bool, IsActivationAllVxEq, false);

protected:
    int steering() const override;
    void onAttackEvent() override;
    std::string animationFor(const std::string& segment) const override;
    void onFellOffMap() override;

private:
    // What each of the five VX pieces adds to slay mode, beside its share of the attribute bonus.
    enum class VXPiece { FirstStamina, SecondStamina, Shield, FirstSpeed, SecondSpeed };
    struct Strike;

    bool showsCostume() const { return getUsedSZID() != -1 && getIsShowSZ(); }
    bool isInTutorial() const;
    void playVoice(const std::string& sound) const;  // "audio/heroOne" or "audio/heroTwo" + sound + ".mp3"
    HeroSkins chooseSkins() const;
    void initSkeleton();
    void initEventListener();

    bool admitStatus(ActorStatusEnum status);
    float animationSpeed() const;
    void enterStatus();
    void revive();
    void enterAttack();
    void die();
    void removeChargeEffects();

    bool isBodyAtRest() const;
    bool handOverAfterDeath(float dt);
    bool isAtExit() const;
    float walkingStep(float dt) const;
    void regenerate(float dt);
    void defend(float dt);
    bool move(float dt);
    bool moveInAttack(float dt);
    bool restAfterKnockDown(float dt);
    bool fly(float dt);
    void touchDown();

    void shoot();
    void rainBolts();
    std::optional<Strike> currentStrike() const;
    void deal(const Strike& strike, ActorBase& foe);

    void countHurt(int lost);
    int takePotion(int propsID, int missing, float coolDown, float unlimitedTime) const;
    void showPotion(const Node* button, const std::string& particle, float offsetX);
    void trainWithPotion(int& restored, int amount, int maximum);

    bool hasVXPiece(VXPiece piece) const;
    bool hasSlayLook() const;
    void drainSlayBar(float dt);
    void endSlayMode();
    void empower();
    void summonBeast();
    void announceSlayMode();
    bool keepsRescueAttributes() const;

    OverheadBar* LifeBar_ = nullptr;
};

}  // namespace zeko
