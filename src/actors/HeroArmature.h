#pragma once

#include <string>

#include "actors/HeroBase.h"

namespace zeko {

class OverheadBar;

// A hero the player steers: the warrior (kHeroOne) or the mage (kHeroTwo).
class HeroArmature : public HeroBase {
public:
    static constexpr float kFullSlayBar = 100;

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
    using Node::setPosition;
    void setPosition(const Vec2& position) override;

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
    bool showsCostume() const { return getUsedSZID() != -1 && getIsShowSZ(); }
    bool isInTutorial() const;
    void playVoice(const std::string& sound) const;  // "audio/heroOne" or "audio/heroTwo" + sound + ".mp3"
    void initSkeleton();
    void initEventListener();

    bool admitStatus(ActorStatusEnum status);
    float animationSpeed() const;
    void enterStatus();
    void revive();
    void enterAttack();
    void enterDefense();
    void die();
    void removeChargeEffects();

    bool handOverAfterDeath(float dt);
    float walkingStep(float dt) const;
    void regenerate(float dt);
    void defend(float dt);
    bool move(float dt);
    bool restAfterKnockDown(float dt);
    bool fly(float dt);
    void stand();

    void shoot();
    void rainBolts();

    void countHurt(int lost);
    void refreshSkillButtons();
    void showPotion(Node* button, const std::string& particle, float offsetX);
    void trainWithPotion(int& restored, int amount, int maximum);

    void drainSlayBar(float dt);
    void endSlayMode();
    void empower();
    void summonBeast();
    void announceSlayMode();
    bool keepsRescueAttributes() const;

    OverheadBar* LifeBar_ = nullptr;
};

}  // namespace zeko
