/*
 * Gives a test a scene in the shared Director and moves time on only when asked, in steps of a
 * sixtieth of a second. The static helpers act on that one Director, so they also serve tests that
 * have no Stage object. The destructor shuts the Director down.
 */
#pragma once

#include <cmath>

#include "engine/scene/Director.h"

/// An empty running scene with no view, stepped by hand.
class Stage {
public:
    static constexpr float kFrame = 1.f / 60;

    Stage() {
        director().replaceScene(scene);
        step();
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage() { director().shutdown(); }

    static engine::Director& director() { return *engine::Director::getInstance(); }
    static void step(int frames = 1) {
        while (frames-- > 0) director().step(kFrame);
    }
    // Rounds to whole frames: 0.1 seconds makes 6 steps, and less than half a frame makes none.
    static void run(float seconds) { step(static_cast<int>(std::lround(seconds / kFrame))); }
    static void tap(engine::Vec2 point) {
        // Both phases arrive with no step between them.
        director().getInput().touch(engine::TouchPhase::Began, 0, point);
        director().getInput().touch(engine::TouchPhase::Ended, 0, point);
    }
    static void press(engine::Key key) {
        director().getInput().key(key, true);
        director().getInput().key(key, false);
    }

    engine::Node* addNode(engine::Node* parent = nullptr, int z = 0) const {
        engine::Node* node = engine::Node::create();
        (parent ? parent : scene.get())->addChild(node, z);
        return node;
    }

    const engine::RefPtr<engine::Scene> scene = engine::Scene::create();
};
