#pragma once

#include "tutorial/FightScript.h"
#include "tutorial/LessonHints.h"

namespace zeko {

class TeachBossArmature;
class TeachHeroArmature;

/// A new player's first fight: the father teaches five moves, then duels the sword demon while his son looks on.
/// TutorialStep.h names the steps.
class TutorialScript : public FightScript {
public:
    explicit TutorialScript(FightScene& scene) : FightScript(scene), hints_(scene) {}

    void onAttackTouchEnded() override { hints_.restoreSwipe(); }

    /// The boss whom the father duels; null until he enters. He stays on the map to the end.
    PROPERTY(TeachBossArmature*, TeachBoss, nullptr);

private:
    void enterStep(int step) override;
    void watchStep(int step, float dt) override;
    TeachHeroArmature& father() const;
    void sendFatherOn();
    void stopFather();
    void makeFatherJump();
    void stopHero();
    void alarm(std::function<void()> done = {});

    void enterLesson(int step);
    void watchLesson(int step, float dt);
    void addFoes(int count, Vec2 spacing);
    void watchAttackLesson(float dt);
    void watchFatherJumping();
    void endLessons();

    void enterDuel(int step);
    void watchDuel(int step);
    void bringBoss();
    void watchApproach();
    void watchAssault();
    void castVolley();
    void finish();

    LessonHints hints_;
};

}  // namespace zeko
