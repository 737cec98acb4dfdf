/*
 * Sends the playtest bot through every campaign map, with one test per chapter. Each map is
 * cleared of foes, and then the hero must walk to the middle of every floor that has enough free
 * room, and last to the exit. Goals are functions, not fixed points, because floors can move while
 * the hero is on the way. A missed goal is reported and the tour goes on with the next.
 */
#include <gtest/gtest.h>

#include "actors/HeroArmature.h"
#include "data/StageDataTable.h"
#include "engine/scene/Director.h"
#include "fight/FightScene.h"
#include "fight/StageMaps.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "playtest/FightBot.h"
#include "playtest/Pathfinder.h"
#include "playtest/Thumbs.h"
#include "support/Playtest.h"

namespace zeko::playtest {
namespace {

/// An enemy can appear on any floor, so the bot must find its way to each, moving ones included.
class EveryFloorAndExit : public testing::TestWithParam<int> {
protected:
    void tour(FightScene& scene) {
        Director::getInstance()->replaceScene(&scene);
        scene.getMapLayer()->setXJVector({});
        for (ActorBase* actor : scene.findActors<ActorBase>()) {
            if (actor->isFoe()) actor->removeFromParent();
        }
        game.run(1);

        const KZObjectTMXLayer& map = *scene.getMapLayer();
        for (const KZMapLine* floor : map.getLinePointVector()) {
            const auto middle = [floor] { return (floor->getPointOne() + floor->getPointTwo()) / 2; };
            if (isFreeFloor(scene, *floor, middle())) walk(scene, middle);
        }
        walk(scene, [&] { return map.getEndPoint() - Vec2(0, 32); });
    }

    // Tells whether a hero could stand at the point. For a middle of (500, 200) the room spans x
    // 410 to 590 and y 205 to 335, starting 5 above the floor. Floors no wider than 100, points
    // within 60 of the map's sides, and rooms touched by an obstacle or holding a portal's start
    // are left out.
    static bool isFreeFloor(FightScene& scene, const KZMapLine& floor, Vec2 point) {
        const Rect room(point.x - 90, point.y + 5, 180, 130);
        const auto isIn = [&](const Node* node) { return node->getBoundingBox().intersects(room); };
        const auto isSolid = [&](const KZMapRect* solid) { return solid->getCollisionRect().intersects(room); };
        const auto isPortal = [&](const KZMapConvey* portal) { return room.contains(portal->getStartPoint()); };
        const KZObjectTMXLayer& map = *scene.getMapLayer();
        return std::abs(floor.getPointOne().x - floor.getPointTwo().x) > 100 && point.x > 60 &&
               point.x < map.getMapSize().width - 60 &&
               std::ranges::none_of(scene.getCollisionLayer()->getChildren(), isIn) &&
               std::ranges::none_of(map.getCollisionRectVector(), isSolid) &&
               std::ranges::none_of(map.getMapConveyVector(), isPortal);
    }

    void walk(FightScene& scene, const std::function<Vec2()>& goal) {
        Thumbs thumbs(game, scene);
        Pathfinder way(scene, thumbs);
        const HeroArmature& hero = *scene.getHero();
        const auto isThere = [&] {
            // Nearness alone does not count: the hero must also be on a line, so flying past the
            // goal is not an arrival.
            if (hero.getIsLineIntersect() && hero.getPosition().distance(goal()) < 60) return true;
            // A flight under way is carried on first. Only without one is the way planned anew,
            // towards where the goal is now.
            if (!way.continueFlight()) way.goTo(goal(), game.getSeconds());
            return false;
        };
        EXPECT_TRUE(game.runUntil(isThere, 60))
            << fmt::format("{}: bound for ({:.0f}, {:.0f}), the hero is at ({:.0f}, {:.0f})",
                           stage_maps::fileName(scene.getStageID(), scene.getSceneID()), goal().x, goal().y,
                           hero.getPositionX(), hero.getPositionY());
    }

    Playtest game;
};

TEST_P(EveryFloorAndExit, OfAChapterCanBeReached) {
    game.play("include saves/veteran.play\n include saves/title.play");
    const int firstStage = GetParam() * kStagesPerChapter;
    enterFight(game, GameModeNormal, firstStage + 1);
    for (int stage = firstStage; stage < firstStage + kStagesPerChapter; ++stage) {
        // The first map is always tried, and each later one only if the map before it was not the
        // last. If map 2 is the last, maps 0, 1 and 2 are toured.
        for (int map = 0; map == 0 || !stage_maps::isLastMap(stage, map - 1); ++map) {
            const RefPtr<FightScene> scene = FightScene::createScene(GameModeNormal, stage, map, 0);
            // Turned into a boss rush that never ends, the map has no waves and no talks.
            scene->setGameMode(GameModeMoku);
            scene->setMokuStageBossCount(1);
            scene->getFightUINode()->setVisible(true);
            tour(*scene);
        }
    }
}

// The range leaves out its end, so the chapters run from 0 to kChapterCount - 1.
INSTANTIATE_TEST_SUITE_P(Campaign, EveryFloorAndExit, testing::Range(0, kChapterCount));

}  // namespace
}  // namespace zeko::playtest
