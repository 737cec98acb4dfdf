/*
 * Checks what a fight leaves in the database and the stored defaults. Tests put gains on the scene
 * and the data tables, save or win, and read the rows back with SQL, so they see what was written
 * and not what is in memory. Saving reports its end through a callback, so the fight is played on
 * until that comes.
 */
#include "fight/FightFixture.h"

namespace zeko {
namespace {

class FightSaving : public FightFixture {
protected:
    void save() {
        bool isDone = false;
        scene->updateDBData([&] { isDone = true; });
        ASSERT_TRUE(playUntil([&] { return isDone; }));
    }

    // Wins `stageID` for a player whose furthest stage is `progress`. The condition below is never
    // true, so playUntil simply lets 0.2 pass for the win to be stored, and its result is of no
    // interest.
    void win(int stageID, int progress) {
        UserDataTable::player()->setStageID(progress);
        UserDataTable::setDBUpdateSql(false, false, true);
        startFight();
        scene->setStageID(stageID);
        scene->setGameStatus(GameStatusWin);
        playUntil([] { return false; }, 0.2f);
    }

    std::string achievement(int id) {
        return data.sql(fmt::format("select progressValue from usertaskdata where taskType = 2 and taskID = {}", id));
    }
    std::string owned(const char* table, const char* where) {
        return data.sql(fmt::format("select count(*) from {} where {}", table, where));
    }
};

TEST_F(FightSaving, EverythingWonIsSavedExactlyOnce) {
    UserDataTable::player()->setGoldValue(1234);
    ActorDataTable::addActorExp(kHeroOne, 9);
    UserPropsDataTable::setHpDrugPropsCount(77);
    scene->getDropEquipmentVector().emplace_back(EquipmentBaseDataTable::findDataByEqID(1102)->getUpdateData(3));
    scene->getDropGemVector().push_back(gem::kBloodStone);
    scene->setHeroUsedHPValue(30);
    scene->setHeroUsedMPValue(12);
    save();
    // The second save has no new gains, so the counts must stay at 1 and the achievement at 30 +
    // 12 = 42, not 84.
    save();

    EXPECT_EQ(data.sql("select goldValue from userdata"), "1234");
    EXPECT_EQ(data.sql("select expValue from actordata where heroID = 0"), "9");
    EXPECT_EQ(data.sql("select count from userpropsdata where propsID = 400"), "77");
    EXPECT_EQ(owned("userequipmentdata", "eqID = 1102 and level = 3"), "1");
    EXPECT_EQ(owned("usergemdata", "gemID = 100"), "1");
    EXPECT_EQ(achievement(10), "42");
}

TEST_F(FightSaving, BoughtPotionTimeSurvivesASave) {
    defaults().setFloat(keys::kHpPropsUseTime, 600);
    scene->buyResetMsg();
    scene->setHpPropsCoolTimes(9);
    run(2);
    save();
    // Running for 2 leaves 598 of the 600, with leeway for the frames the save takes. The cool
    // time of 9 must not end up under this key.
    EXPECT_NEAR(defaults().getFloat(keys::kHpPropsUseTime), 598, 0.1f);
}

TEST_F(FightSaving, TheVeryFirstMapYieldsOnePieceAndThreeStones) {
    UserDataTable::player()->setStageID(0);
    save();
    // Progress 0 alone earns nothing: the scene must also be the first and control must be off.
    EXPECT_EQ(owned("userequipmentdata", "eqID = 1400"), "0");

    scene->setSceneID(0);
    scene->setIsCanControl(false);
    save();
    save();
    EXPECT_EQ(owned("userequipmentdata", "eqID = 1400"), "1");
    EXPECT_EQ(data.sql("select count from userpropsdata where propsID = 500"), "3");
}

TEST_F(FightSaving, OnlyWinningTheFurthestStageOpensTheNext) {
    const struct {
        int stageID, progress;
        // Winning stage 4 at progress 4 opens 5, winning 2 at progress 9 changes nothing, and 50
        // is the ceiling.
        const char* expected;
    } cases[] = {{4, 4, "5"}, {2, 9, "9"}, {49, 49, "50"}, {50, 50, "50"}};
    for (const auto& [stageID, progress, expected] : cases) {
        // Read before the win, so it turns to 1 only in the last row, after the row above has won
        // stage 49. The rows depend on this order.
        EXPECT_EQ(achievement(11), stageID == 50 ? "1" : "0");
        win(stageID, progress);
        EXPECT_EQ(data.sql("select stageID from userdata"), expected) << stageID;
        EXPECT_EQ(defaults().getInt(keys::thisStageWinCount(stageID)), 1);
    }
    EXPECT_EQ(achievement(9), "1");

    // A win is final, so a later change of status is ignored.
    scene->setGameStatus(GameStatusPause);
    EXPECT_EQ(scene->getGameStatus(), GameStatusWin);
}

}  // namespace
}  // namespace zeko
