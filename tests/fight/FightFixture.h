#pragma once

#include "data/DefaultsKeys.h"
#include "engine/ui/Widgets.h"
#include "support/Arena.h"

namespace zeko {

/// The arena with the player at the controls.
class FightFixture : public Arena {
protected:
    void SetUp() override {
        UserDataTable::player()->setStageID(20);
        Arena::SetUp();
        takeControls();
    }

    /// No wave comes, and a foe far away keeps the map from counting as cleared.
    void takeControls() {
        scene->setEnemyVectorIsNull(true);
        addFoe(kWidth - 100);
        scene->setIsCanControl(true);
        run(0.6f);
    }

    static UserDefault& defaults() { return *UserDefault::getInstance(); }

    static void touch(TouchPhase phase, Vec2 point, int finger = 0) {
        Director::getInstance()->getInput().touch(phase, finger, point);
    }
    static void tap(const Node* widget) {
        ASSERT_TRUE(widget);
        const Vec2 point = widget->getWorldBox().center();
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }
    static void press(Key key) { Director::getInstance()->getInput().key(key, true); }
    static void release(Key key) { Director::getInstance()->getInput().key(key, false); }
    static void hit(Key key) {
        press(key);
        release(key);
    }

    /// The first node of that name anywhere under `root`, shown or not.
    static Node* findDeep(const Node* root, std::string_view name) {
        for (Node* child : root->getChildren()) {
            if (Node* found = child->getName() == name ? child : findDeep(child, name)) return found;
        }
        return nullptr;
    }

    /// Like `runUntil`, with the save's writer kept in step.
    static bool playUntil(const std::function<bool()>& done, float seconds = 20) {
        return runUntil(
            [&] {
                Worker::waitForAll();
                return done();
            },
            seconds);
    }
};

}  // namespace zeko
