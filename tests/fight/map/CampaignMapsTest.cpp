#include "actors/ConveyEnterArmature.h"
#include "actors/Facing.h"
#include "support/Arena.h"

namespace zeko {
namespace {

/// The builder proves the maps on paper; this tries them with the real hero. The parameter is a chapter.
class CampaignMaps : public Arena, public testing::WithParamInterface<int> {
protected:
    static constexpr int kBossRush = 20;

    /// Puts a built map in place of the arena's.
    bool open(int stage, int index) {
        const std::string file = fmt::format("build/res/map/Normal-{}-{}.tmx", stage, index);
        if (!std::filesystem::exists(file)) return false;
        installMap(Files::read(std::filesystem::absolute(file).string()).value());
        startFight();
        return true;
    }

    void jump() {
        hero->setStatus(StatusJump);
        hero->addJumpIndex();
    }

    /// Runs right, and hops whenever something is in the way.
    bool walksToTheExit() {
        scene->setLeftContorlDir(kFacingRight);
        hero->setStatus(StatusRunning);
        for (int step = 0; step < 150 && hero->getPositionX() < map().getEndPoint().x; ++step) {
            const float before = hero->getPositionX();
            run(0.1f);
            if (hero->getPositionX() < before + 2 && hero->isIn(StatusRunning)) jump();
        }
        scene->setLeftContorlDir(-1);
        return hero->getPositionX() >= map().getEndPoint().x;
    }

    /// Jumps twice straight up from the ground, and again from wherever that leads.
    bool climbsTo(Vec2 spot) {
        dropHeroAt(spot.x, groundAt(spot.x) + 1);
        for (int tries = 0; tries < 4 && hero->getPositionY() < spot.y - 1; ++tries) {
            jump();
            runUntil([&] { return hero->isIn(StatusLand); });
            jump();
            runUntil([&] { return hero->isIn(StatusWaiting); });
        }
        return hero->getPositionY() >= spot.y - 1;
    }

    float groundAt(float x) {
        for (const auto& line : map().getLinePointVector()) {
            const Vec2 from = line->getPointOne(), to = line->getPointTwo();
            if (x >= from.x && x <= to.x) return std::lerp(from.y, to.y, (x - from.x) / (to.x - from.x));
        }
        return 0;
    }

    void tryMap() {
        EXPECT_TRUE(walksToTheExit());
        // Portals and platforms would carry the hero off in the middle of a climb.
        for (auto* portal : scene->findActors<ConveyEnterArmature>()) portal->removeFromParent();
        for (const auto& tile : map().getMoveTileVector()) tile->setMoveSpan(0);
        for (const auto& line : map().getLinePointVector()) {
            for (const Vec2 spot : {line->getPointOne() + Vec2(10, 0), line->getPointTwo() - Vec2(10, 0)}) {
                const bool isAboveGround = line->getAngle() == 0 && spot.y > groundAt(spot.x) + 1;
                EXPECT_TRUE(!isAboveGround || climbsTo(spot)) << spot.x << ", " << spot.y;
            }
        }
        EXPECT_EQ(hero->getHPValue(), 1000) << "the hero fell through the ground";
    }
};

TEST_P(CampaignMaps, TheHeroReachesTheExitAndBothEndsOfEveryFloor) {
    const int first = GetParam() * 10;
    for (int stage = first; stage < first + (GetParam() == kBossRush ? 6 : 10); ++stage) {
        int index = 0;
        for (; open(stage, index); ++index) {
            SCOPED_TRACE(fmt::format("map {}-{}", stage, index));
            tryMap();
        }
        EXPECT_GT(index, 0) << "stage " << stage << " has no map";
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, CampaignMaps, testing::Values(0, 1, 2, 3, 4, 20));

}  // namespace
}  // namespace zeko
