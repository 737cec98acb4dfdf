/*
 * Checks that the scene's search for actors stays in step with the actor layer, giving its actors
 * last child first. Each change to the layer is followed by one tick and two searches, and each
 * result is compared with a list built afresh from the layer's children.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "support/Arena.h"

namespace zeko {
namespace {

class ActorSearch : public Arena {
protected:
    /// What a search must find: the actors among the layer's children as they stand now, last child first.
    std::vector<ActorBase*> expected() const {
        std::vector<ActorBase*> actors = childrenOf<ActorBase>(scene->getActorLayer());
        std::ranges::reverse(actors);
        return actors;
    }
};

TEST_F(ActorSearch, FollowsTheLayerAsActorsWalkArriveAndLeave) {
    std::vector<ActorBase*> foes;
    foes.reserve(4);
    for (int i = 0; i < 4; ++i) foes.push_back(addFoe(1000 + 100 * i));
    scene->getActorLayer()->addChild(Node::create());  // no actor
    run(kTick);
    EXPECT_EQ(scene->findActors<ActorBase>(), expected());

    const struct {
        const char* what;
        std::function<void()> change;
    } kChanges[] = {
        {"walking up and down reorders the layer",
         [&] {
             // Moves the four by 0, +40, -80 and +120 from the ground, so their order by height no
             // longer matches the order they were added in.
             for (int i = 0; i < 4; ++i)
                 foes[i]->setPosition({foes[i]->getPositionX(), kGround + 40.f * (i % 2 ? 1 : -1) * i});
         }},
        {"one leaves", [&] { foes[1]->removeFromParent(); }},
        {"one arrives", [&] { foes.push_back(addFoe(900)); }},
        {"a node that is no actor arrives", [&] { scene->getActorLayer()->addChild(Node::create(), 50); }},
    };
    for (const auto& [what, change] : kChanges) {
        change();
        run(kTick);
        EXPECT_EQ(scene->findActors<ActorBase>(), expected()) << what;
        // No tick passes before this search, so the first one must not have spoilt its own result.
        EXPECT_EQ(scene->findActors<ActorBase>(), expected()) << what << ", asked again";
    }
}

}  // namespace
}  // namespace zeko
