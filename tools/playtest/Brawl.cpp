/*
 * Keeps the running stage crowded while the bot plays it for a set time. A timer on the scene
 * calls a Stagehand about ten times a second of the game: it refills life and magic, fetches foes
 * that have strayed and adds enemies until the wanted number is there. At the end brawl() takes
 * the timer off and fails if the fight is no longer running.
 */
#include "playtest/Brawl.h"

#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "data/StageDataTable.h"
#include "engine/core/Random.h"
#include "fight/FightScene.h"
#include "playtest/FightBot.h"
#include "playtest/Session.h"

namespace zeko::playtest {
namespace {

constexpr const char* kTimer = "brawl";
constexpr float kInterval = 0.1f;
/// A real wave arrives one by one too.
constexpr int kMostArrivalsAtOnce = 4;
constexpr float kArrivalRange = 320;
constexpr float kArrivalHeight = 40;
/// Whoever is further from the hero may be off the screen.
constexpr Vec2 kLeash{440, 260};

class Stagehand {
public:
    Stagehand(FightScene& scene, int foes) : scene_(scene), wanted_(foes) {}

    void operator()(float) {
        HeroArmature& hero = *scene_.getHero();
        if (hero.getMPValue() < hero.getTempMPValue() / 2) hero.setMPValue(hero.getTempMPValue());
        heal(hero);
        if (ActorBase* boss = scene_.getNowBossArmature()) heal(*boss);
        for (ActorBase* foe : hero.livingFoes()) fetchIfAstray(*foe);
        // With 32 wanted and 20 there, 12 are missing but only 4 come now and the rest on later
        // ticks. With more foes than wanted the number is negative and nobody is added.
        for (int missing = std::min(wanted_ - scene_.getEnemyCount(), kMostArrivalsAtOnce); missing > 0; --missing) {
            addEnemy();
        }
    }

private:
    static void heal(ActorBase& actor) {
        if (actor.getHPValue() < actor.getTempHPValue() * 3 / 4) actor.setHPValue(actor.getTempHPValue());
    }

    Vec2 pickSpot() {
        const HeroArmature& hero = *scene_.getHero();
        // Near an edge of the map the range is cut short on that side, so that nobody is put
        // beyond the border margin.
        const float left = std::max(hero.getPositionX() - kArrivalRange, ActorBase::kBorderMargin);
        const float right =
            std::min(hero.getPositionX() + kArrivalRange, hero.getMapWidth() - ActorBase::kBorderMargin);
        return {dice_.uniform(left, right), hero.getPositionY() + kArrivalHeight};
    }

    void fetchIfAstray(ActorBase& foe) {
        const Vec2 way = foe.getPosition() - scene_.getHero()->getPosition();
        // Both distances must be within the leash: a foe 450 to the side is fetched even if it is
        // level with the hero.
        if (std::abs(way.x) < kLeash.x && std::abs(way.y) < kLeash.y) return;
        foe.place(pickSpot());
        foe.restartFlight(0);
    }

    void addEnemy() {
        const auto& groups = scene_.getStageData()->EnemyDataVector;
        // The stage's groups take turns: with three of them the arrivals are 0, 1, 2, 0 and so on.
        const auto& group = groups[arrivals_++ % groups.size()];
        scene_.getActorLayer()->addChild(scene_.createEnemy(group.enemyID, group.level, pickSpot(), false));
    }

    FightScene& scene_;
    int wanted_;
    size_t arrivals_ = 0;
    Random dice_;
};

}  // namespace

void brawl(Session& session, int foes, float seconds) {
    // The reference keeps the scene alive until its status is read below, even if another scene
    // has replaced it by then.
    const RefPtr<FightScene> scene = dynamic_cast<FightScene*>(CommonUtil::getRunningScene());
    if (!scene || !scene->getStageData()) throw Failure("no stage is being fought");
    // On a timer, so that making the enemies counts as the game's work.
    scene->schedule(kTimer, kInterval, Stagehand(*scene, foes));
    playFor(session, seconds);
    scene->unschedule(kTimer);
    if (scene->getGameStatus() != GameStatusRunning) throw Failure("the fight came to an end");
}

}  // namespace zeko::playtest
