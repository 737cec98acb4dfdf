/*
 * Counts what defeated foes leave behind by calling the loot classes directly, without a fight.
 * Tests first set the mode, the drop tables and the levels, since the drops depend on them.
 * haulOf() then triggers the drop for a number of deaths, and gather() sums the pickups in the
 * scene into a Haul and clears them away. Chances are checked by long counts with a tolerance,
 * fixed gifts by exact maps.
 */
#include <map>
#include <set>

#include "FoeArena.h"
#include "effects/DropGoodsArmature.h"
#include "effects/DropItem.h"
#include "engine/core/Random.h"
#include "foes/Loot.h"

namespace zeko {
namespace {

class Loots : public FoeArena {
protected:
    struct Haul {
        int gold = 0;
        int ingots = 0;
        int gems = 0;
        std::map<int, int> equipment;  // pieces by id
        std::map<int, int> props;      // pickups by id
    };

    /// What so many deaths of this foe drop.
    Haul haulOf(Loot&& loot, int deaths = 1) {
        // Gear, gems and props come out of dropGold() too. The gold is complete for a single death
        // alone: with more, the coins still due are cancelled after each round, so the gold tests
        // keep the default.
        Haul haul;
        for (int i = 0; i < deaths; ++i) {
            loot.dropGold();
            gather(haul);
            // The coins are on their way; they would only slow a long count down.
            if (deaths > 1) scene->getActorLayer()->stopAllActions();
        }
        // Pickups that come in with a delay need a moment to appear, hence the second gathering.
        run(0.4f);
        gather(haul);
        return haul;
    }

    // A positive gap puts the foe below the hero: gap 6 makes its level the hero's minus 6.
    template <class Row>
    void setLevelGap(Row* row, int gap) {
        row->setLevel(hero->getActorData()->getLevel() - gap);
    }

    StageDataTable& stage() { return *scene->getStageData(); }

private:
    void gather(Haul& haul) {
        for (DropActorBase* pickup : scene->findActors<DropActorBase>()) {
            if (auto* goods = dynamic_cast<DropGoodsArmature*>(pickup)) {
                (goods->getActorType() == DropGoodsArmature::kIngot ? haul.ingots : haul.gold) +=
                    goods->getGoodsValue();
            }
            if (auto* piece = dynamic_cast<DropEquipment*>(pickup))
                ++haul.equipment[piece->getEquipmentData()->getEqID()];
            if (auto* item = dynamic_cast<DropProps*>(pickup)) ++haul.props[item->getPropsID()];
            if (dynamic_cast<DropGem*>(pickup)) ++haul.gems;
            // Taken off the layer, or the next gathering would count it again.
            pickup->removeFromParent();
        }
    }
};

TEST_F(Loots, GoldDependsOnTheModeAndTheLevelGap) {
    const RefPtr<EnemyArmature> enemy = makeEnemy(0, 500);
    const RefPtr<BossArmature> boss = BossArmature::createBoss(scene, 0, 1, {500, kGround});
    // Base for the rows below: in normal mode a gap of 5 still pays the full 100, while a gap of 6
    // pays a fifth, 20.
    stage().setOneDropGoldValue(100);
    scene->setStageID(2);
    scene->setSceneID(4);

    struct Case {
        GameMode mode;
        int levelGap, split, enemyGold, bossGold;
    };
    for (const Case& c : std::initializer_list<Case>{{GameModeTeach, 6, 0, 10, 1},
                                                     {GameModeNormal, 5, 0, 100, 100},
                                                     {GameModeNormal, 6, 0, 20, 20},
                                                     {GameModeTask, 6, 0, 12, 2510},
                                                     {GameModeVipEndless, 0, 0, 200, 2600},
                                                     {GameModeMoku, 0, 0, 0, 5000},
                                                     {GameModeMoku, 6, 1, 0, 1000},
                                                     {GameModeMoku, 0, 2, 0, 0}}) {
        SCOPED_TRACE(fmt::format("mode {}, gap {}", static_cast<int>(c.mode), c.levelGap));
        scene->setGameMode(c.mode);
        setLevelGap(enemy->getEnemyData(), c.levelGap);
        setLevelGap(boss->getBossData(), c.levelGap);
        boss->setNowSplitIndex(c.split);
        EXPECT_EQ(haulOf(EnemyLoot(*enemy)).gold, c.enemyGold);
        EXPECT_EQ(haulOf(BossLoot(*boss)).gold, c.bossGold);
    }
}

TEST_F(Loots, TheFirstKillAndTheFirstEliteGiveTheirPiecesOnce) {
    // With empty tables the gear can only come from the two first-time gifts. Prop 500 is still
    // expected at each death, so it does not hang on the props table.
    stage().DropEqDataVector.clear();
    stage().DropPropsDataVector.clear();
    scene->setIsFinishDropClothes(false);
    scene->setIsFinishDropHelmet(false);

    // Three deaths but one piece: the first sets the flag, and the other two find it set.
    EXPECT_EQ(haulOf(EnemyLoot(*makeEnemy(0, 500, true)), 3).equipment, (std::map<int, int>{{1200, 1}}));
    Haul haul = haulOf(EnemyLoot(*makeEnemy(0, 500)), 3);
    EXPECT_EQ(haul.equipment, (std::map<int, int>{{1400, 1}}));
    EXPECT_EQ(haul.props[500], 3);

    startFight();
    EXPECT_TRUE(scene->getIsFinishDropClothes() && scene->getIsFinishDropHelmet());
}

TEST_F(Loots, AnEliteIsTwiceAsLuckyAndAloneCarriesTheFinerProps) {
    // The last number of a row works as a percentage: 20 over 1000 deaths gives about 200 drops,
    // or 400 at the elite's doubled chance. Prop 506 is not doubled, but a plain enemy has none.
    // Such counts scatter with a standard deviation of at most 15.5, so 60 is nearly four of them.
    stage().DropEqDataVector = {{1000, 1, 20}};
    stage().DropGemDataVector = {{100, 20}};
    stage().DropPropsDataVector = {{506, 20}};
    Haul plain = haulOf(EnemyLoot(*makeEnemy(0, 500)), 1000);
    Haul elite = haulOf(EnemyLoot(*makeEnemy(0, 500, true)), 1000);
    EXPECT_NEAR(plain.equipment[1000], 200, 60);
    EXPECT_NEAR(elite.equipment[1000], 400, 60);
    EXPECT_NEAR(plain.gems, 200, 60);
    EXPECT_NEAR(elite.gems, 400, 60);
    EXPECT_EQ(plain.props[506], 0);
    EXPECT_NEAR(elite.props[506], 200, 60);
}

TEST_F(Loots, BossesOfTheOtherModesDropTheirOwnProps) {
    struct Case {
        GameMode mode;
        // deaths must be high enough for the rarest id to turn up, since the comparison fails on a
        // missing id as well as on a foreign one.
        int stage, deaths;
        std::set<int> props;
    };
    for (const Case& c : std::initializer_list<Case>{
             {GameModeTask, 1, 20, {602, 603, 2000}},
             {GameModeVipTask, 3, 20, {614, 615, 2001}},
             {GameModeEndless, 0, 20, {600, 601, 602, 603, 604, 605, 606, 607}},
             {GameModeMoku, 0, 1500, {700, 701, 800, 801}},
             {GameModeMoku, 5, 1500, {705, 706, 805, 806}},
         }) {
        scene->setGameMode(c.mode);
        scene->setStageID(c.stage);
        const Haul haul = haulOf(BossLoot(*BossArmature::createBoss(scene, 0, 1, {500, kGround})), c.deaths);
        std::set<int> seen;
        for (const auto& [id, count] : haul.props) {
            if (id != props::kHpPotion && id != props::kMpPotion) seen.insert(id);
        }
        EXPECT_EQ(seen, c.props);
        EXPECT_EQ(haul.ingots, c.mode == GameModeVipTask ? 4 * c.deaths : 0);
    }
}

// The tower boss's props roll always succeeds, yet it is thrown before the pills are counted.
TEST_F(Loots, ATowerBossThrowsItsSurePropsRollBeforeCountingPills) {
    scene->setGameMode(GameModeTask);
    scene->setStageID(1);
    const RefPtr<BossArmature> boss = BossArmature::createBoss(scene, 0, 1, {500, kGround});
    for (int death = 0; death < 8; ++death) {
        // A copy, so the draws made here leave the real generator where it was and the loot then
        // gets the same numbers. Order and ranges must mirror the loot's own draws; one more or
        // less shifts those that follow.
        Random replay = Random::gameplay();
        replay.between(1, 10'000);
        std::map<int, int> pills;
        for (int left = replay.between(2, 4); left > 0; --left) {
            ++pills[props::kFirstPill + 2 + replay.between(0, 1)];
            replay.between(0, 160);  // the pickup's launch
            replay.between(0, 160);
        }
        Haul haul = haulOf(BossLoot(*boss));
        // These are not part of the prediction; erasing an id that did not drop does nothing.
        for (const int id : {props::kHpPotion, props::kMpPotion, props::kFirstCostumeToken}) haul.props.erase(id);
        EXPECT_EQ(haul.props, pills);
    }
}

}  // namespace
}  // namespace zeko
