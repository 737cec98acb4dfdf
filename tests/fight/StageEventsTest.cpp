#include "data/Flags.h"
#include "engine/skeleton/Armature.h"
#include "fight/FightFixture.h"
#include "fight/StageEvents.h"

namespace zeko {
namespace {

class StageEventsTest : public FightFixture {
protected:
    /// The plain armatures that walk the map, not the actors.
    std::vector<Armature*> walkers() {
        std::vector<Armature*> found;
        for (auto* armature : childrenOf<Armature>(scene->getActorLayer())) {
            if (!dynamic_cast<ActorBase*>(armature)) found.push_back(armature);
        }
        return found;
    }
};

TEST_F(StageEventsTest, APetOffersItsPackOnlyIfThePackIsStillToBeTakenOnceTheFightIsSaved) {
    standInFor("ZEKO-ChongWu-XiaoFenZhu");
    scene->setStageID(6);
    StageEvents events(*scene);
    // The case without a walker comes first, since a pet left over from the other case would spoil
    // it.
    for (const bool isTakenMeanwhile : {true, false}) {
        defaults().setBool(keys::isShowedGift(2), false);
        defaults().setBool(keys::isBuyGifted(2), false);
        ASSERT_TRUE(events.offerPetGift());
        // Changed after the offer was accepted, so the event has to look at the flag again before
        // the pet appears.
        defaults().setBool(keys::isBuyGifted(2), isTakenMeanwhile);
        ASSERT_TRUE(playUntil([&] { return !walkers().empty(); }, 1) != isTakenMeanwhile);
    }
}

TEST_F(StageEventsTest, ThePrincessRisesFromBelowTheViewByHalfItsHeightWhateverTheZoom) {
    standInFor("ZEKO2-NpcGongZhu", R"({"name": "wait", "duration": 0.2}, {"name": "leap", "duration": 0.2})");
    scene->setStageID(5);
    StageEvents events(*scene);
    scene->setMapShowScale(0.75f);
    scene->setOffsetPoint({-400, -100});
    ASSERT_TRUE(events.playPrincessEnding());
    ASSERT_TRUE(runUntil([&] { return !walkers().empty(); }, 2));
    const Armature* princess = walkers().at(0);
    const Size screen = CommonUtil::getVisibleSize();
    // An offset of -400 puts the view's left edge at map x 400 and its centre at half the width
    // plus 400, with the 0.75 zoom left out. The view's bottom is at 100, so she starts 200 below
    // it and ends at mid-height.
    EXPECT_EQ(princess->getPosition(), Vec2(screen.width / 2 + 400, -100));
    run(2.5f);
    EXPECT_EQ(princess->getPosition(), Vec2(screen.width / 2 + 400, screen.height / 2 + 100));
}

}  // namespace
}  // namespace zeko
