#pragma once

#include "foes/BossArmature.h"
#include "foes/EnemyArmature.h"
#include "support/Arena.h"

namespace zeko {

/// The arena with real foes in stand-in bodies: an entrance takes 0.2 s, and an attack 0.5 s with its blow at 0.2 s.
class FoeArena : public Arena {
protected:
    static constexpr const char* kAttack = R"({"name": "attack", "duration": 0.5, "events": [[0.2, "attack"]]})";

    void SetUp() override {
        Arena::SetUp();
        standInFor("EnemyEnter");
        standInFor("ZEKO-XianJing-0",
                   fmt::format("{}{}", R"({"name": "wait", "duration": 1, "loop": true},)", kAttack));
        for (int kind = 0; kind < 5; ++kind) {
            standInFor(fmt::format("ZEKO2-XJ-00{}", kind),
                       fmt::format(R"({{"name": "anim", "duration": 1, "loop": {}}})", kind == 0));
        }
        scene->setIsFinishDropClothes(true);
        scene->setIsFinishDropHelmet(true);
        // heroLoss() counts down from kHeroHP, so the hero's life and its maximum are both set to
        // it.
        hero->setTempHPValue(kHeroHP);
        hero->storeHPValue(kHeroHP);
        dropHeroAt(kHeroX);
    }

    // Hands out the table's own row, so a change reaches the enemies made after it. The id must
    // have a row.
    static EnemyDataTable& enemyRow(int id) {
        return *EnemyDataTable::findRow([id](const EnemyDataTable& row) { return row.getID() == id; });
    }

    // The enemy starts 5 points above the ground and isn't in the scene until add() puts it there.
    EnemyArmature* makeEnemy(int id, float x, bool isElite = false) {
        standInForFoe(enemyRow(id).getArmatureName());
        return EnemyArmature::createEnemy(scene, id, 1, {x, kGround + 5}, isElite, false);
    }

    /// On its feet and running.
    RefPtr<EnemyArmature> addEnemy(int id, float x) {
        auto enemy = add(makeEnemy(id, x));
        // With a chance to miss left in, a test's blow might do nothing.
        enemy->setMissValue(0);
        // EXPECT and not ASSERT, which can't be used in a function that returns a value.
        EXPECT_TRUE(runUntil([&] { return enemy->isIn(StatusRunning); }));
        return enemy;
    }

    RefPtr<BossArmature> addBoss(int type, float x) {
        standInForFoe(BossDataTable::getRow(type)->getArmatureName());
        auto boss = add(BossArmature::createBoss(scene, type, 20, {x, kGround + 5}));
        EXPECT_TRUE(runUntil([&] { return boss->isIn(StatusRunning); }));
        return boss;
    }

    template <class Actor>
    RefPtr<Actor> add(Actor* actor) {
        scene->getActorLayer()->addChild(actor);
        return actor;
    }

    bool strike(ActorBase& foe, int damage) {
        return foe.showHurtLife({.attacker = hero, .attack = damage, .hitEffect = "0010", .fixed = true});
    }
    void kill(ActorBase& foe) { strike(foe, foe.getHPValue()); }
    int heroLoss() const { return kHeroHP - hero->getHPValue(); }

    static constexpr int kHeroHP = 100'000;
    static constexpr float kHeroX = 2000;

private:
    void standInForFoe(const std::string& armature) {
        // The JSON goes in as arguments, so its braces aren't doubled as they are in the format
        // string in SetUp().
        standInFor(armature, fmt::format("{}{}", kAttack, R"(,
            {"name": "attack1", "duration": 0.5, "events": [[0.2, "attack"]]}, {"name": "byAttack", "duration": 0.2},
            {"name": "run", "duration": 1, "loop": true}, {"name": "running", "duration": 1, "loop": true})"));
    }
};

}  // namespace zeko
