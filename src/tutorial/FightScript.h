#pragma once

#include <functional>

#include "Prelude.h"

namespace zeko {

class EnemyArmature;
class FightScene;
class HeroArmature;

/// A numbered sequence of steps that takes a fight over. The step is the fight's `TeachID`. Each one sets something up
/// in `enterStep`; `watchStep` then runs on every tick until somebody asks for the next with `updateTeach`.
///
/// The fight owns its script and runs it on its own timers, so whatever pauses the fight pauses the script.
/// The name of a step's pointing hand, which goes when the next step begins, as the step's tip does.
inline constexpr const char* kStepPointerName = "tipSignImageView";

class FightScript {
public:
    /// Whether the next step first takes the player's fingers off the controls.
    enum class Controls { Keep, Release };

    FightScript(const FightScript&) = delete;
    FightScript& operator=(const FightScript&) = delete;
    virtual ~FightScript() = default;

    /// Asks for the first step.
    void start();

    /// The next step has been asked for and has not run yet.
    PROPERTY(bool, IsUpdateTeaching, false);
    /// The step asked for first takes the player's fingers off the controls.
    PROPERTY(bool, IsResetOptTouch, false);
    /// The player has taken a finger off the attack area.
    virtual void onAttackTouchEnded() {}

protected:
    explicit FightScript(FightScene& scene);

    virtual void enterStep(int step) = 0;
    /// Called on every tick but while the fight is waiting on a tip. A rule that asks for the next step may go on
    /// asking until that step has run: the requests add no second run, and do not delay the first.
    virtual void watchStep(int step, float dt) = 0;

    /// Asks for the next step. A second request does not move the time of one that is pending.
    void updateTeach(float delay, Controls controls);
    /// Stops `watchStep` until the next step.
    void stopWatching() { isPauseAutoTeach_ = true; }
    void after(float seconds, std::function<void()> action);

    HeroArmature& hero() const;
    /// A level-1 mushroom that never dodges, on the map. Null when the table lacks it.
    EnemyArmature* createAutoTeachEnemy(Vec2 position);
    /// The ground quakes for 1.6 seconds.
    void shakeMap(std::function<void()> done = {});
    /// Moves the camera's offset towards `targetX`. True once it is there.
    bool panCamera(float targetX, float speed, float dt);
    /// Keeps the scripted hero leaping to and fro, ever higher, then dives. True once he does.
    bool leapAndDive();

    FightScene& scene_;

private:
    void updateTeachThread();
    void checkAutoTeachActor(float dt);

    bool isPauseAutoTeach_ = false;
};

}  // namespace zeko
