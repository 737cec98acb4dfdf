#pragma once

#include "Prelude.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/Button.h"

namespace zeko {

class ActorSkillDataTable;
class FightScene;
struct SkillSchedule;

/// One learned, active skill in the HUD. It is grey and lets touches through while it cools down or costs too much.
class SkillButton : public ui::Button {
public:
    /// The scene's child that shows the mage's meteor rain.
    static constexpr int kRainTag = 20001;

    static SkillButton* createSkillButton(FightScene* scene, ActorSkillDataTable* skill);

    void setAvailable(bool available);
    /// Matches the button to `CoolTimeValue` and the steered hero's MP.
    void resetSkillStatus();
    void checkCoolTime(float dt);

    // ---- Casting (SkillButtonCast.cpp)

    /// Casts the skill, unless the hero lacks the MP.
    void doCoolTime();

    PROPERTY(FightScene*, FightScene, nullptr);
    /// The player's row of the skill that the button casts.
    PROPERTY(RefPtr<ActorSkillDataTable>, SkillData);
    PROPERTY(bool, IsCooling, false);
    /// Seconds of cool-down left.
    PROPERTY(float, CoolTimeValue, 0.0f);
    /// A finger that came down on the button has not been lifted yet.
    PROPERTY(bool, IsHeld, false);

private:
    bool canPay() const;
    bool isFree() const;
    void showTitle() const;
    void scheduleStrikes(const SkillSchedule& schedule);
    void startRain();
    void addMeteor(Vec2 position) const;
    void strikeRandomEnemy() const;

    ProgressTimer* sweep_ = nullptr;
};

}  // namespace zeko
