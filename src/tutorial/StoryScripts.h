#pragma once

#include <initializer_list>
#include <vector>

#include "tutorial/FightScript.h"

namespace zeko {

class ActorBase;

/// A short scene before an early stage's fight: the map darkens, the HUD is away and the actors speak in bubbles.
class StoryScript : public FightScript {
public:
    ~StoryScript() override;

protected:
    explicit StoryScript(FightScene& scene);

    void beginStory();
    /// Gives the player the controls, and lets the scene's foes loose.
    void endStory();

    /// A band of mushrooms, the first of them its chief.
    void addTalkingFoes(std::initializer_list<float> xs);
    /// Holds a foe back until the story ends.
    void addToCast(ActorBase* foe);
    // Each is null when the map or the tables lack that actor, who then says nothing.
    ActorBase* foe(size_t index) const;
    ActorBase* villager() const;

    /// In a bubble `height` above the speaker's feet, or else at its usual place.
    static void say(ActorBase* speaker, const char* textKey, float height = 0);
    static void hush(ActorBase* speaker);
    void nextStepAfter(float seconds);

    /// Once the hero has landed, the ground shakes and the next step follows. True when it begins to.
    bool startleHero();
    void freeCamera();
    void startRunning();
    /// Stops the hero and asks for the next step.
    void stopRunning();
    void panToEnd(float dt, float rest);
    void panToStart(float dt, float rest);

private:
    std::vector<RefPtr<ActorBase>> EnemyArmatureVector_;
};

/// The first stage: mushrooms threaten the village.
class VillageScript : public StoryScript {
public:
    explicit VillageScript(FightScene& scene) : StoryScript(scene) {}

private:
    void enterStep(int step) override;
    void watchStep(int step, float dt) override;
    void argue();
};

/// The mill: the same band again, and the lesson on casting a skill.
class MillScript : public StoryScript {
public:
    explicit MillScript(FightScene& scene) : StoryScript(scene) {}

private:
    void enterStep(int step) override;
    void watchStep(int step, float dt) override;
    void pointAtSkill();
};

/// The bamboo forest: the bear, long before the heroes are a match for him.
class BearScript : public StoryScript {
public:
    explicit BearScript(FightScene& scene) : StoryScript(scene) {}

private:
    void enterStep(int step) override;
    void watchStep(int step, float dt) override;
    void addBear();
};

}  // namespace zeko
