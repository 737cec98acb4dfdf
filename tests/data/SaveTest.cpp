/*
 * Plays through changes to the player's data and checks what the save holds afterwards. A test
 * alters rows through the data layer, flushes or restarts, and then reads the getters or queries
 * the database directly. Changes reach the save through queued writes, so a flush must come before
 * a query that is to see them. Expected query results are the values joined by commas.
 */
#include <gtest/gtest.h>

#include "data/RecordingPresenter.h"
#include "support/GameData.h"

namespace zeko {
namespace {

class SaveTest : public testing::Test {
protected:
    // A test that provokes errors on purpose must take them itself, or it fails here.
    void TearDown() override { EXPECT_EQ(errors_.take(), std::vector<std::string>()); }

    /// Flushes, forgets every row and reads the save again.
    void restart() {
        // The flush comes first, or queued changes would be lost with the rows. Row pointers
        // obtained before a restart must be fetched again afterwards. The assertion below leaves
        // only this helper, not the test that called it.
        data_.flush();
        UserEquipmentDataTable::clearDataList();
        UserGemDataTable::clearDataList();
        UserPetDataTable::clearDataList();
        ASSERT_TRUE(data_.open());
        data_.reload();
    }

    // The row has to exist, because the result is dereferenced unchecked.
    static UserTaskDataTable& taskRow(int type, int id) {
        return *UserTaskDataTable::findRow(
            [=](const auto& row) { return row.getTaskType() == type && row.getTaskID() == id; });
    }

    /// Replaces the game's tasks by ones with a goal of 10. Daily task n is offered from stage n.
    void defineTasks() {
        TaskDataTable::clearDataList();
        for (int type = 0; type < task::kTypeCount; ++type) {
            for (int id = 0; id < 8; ++id)
                TaskDataTable::addData(
                    {{"taskType", type}, {"taskID", id}, {"stageID", id}, {"needProgressValue", 10}});
        }
        // Comes last so that it works with the new definitions.
        data_.reload();
    }

    // Declared before the game data, so it is already recording while that is set up and still
    // there while it is torn down.
    ErrorRecorder errors_;
    GameData data_;
};

TEST_F(SaveTest, TheRecordWritesOnlyWhatIsFlagged) {
    UserDataTable* player = UserDataTable::player();
    const int ingots = player->getIngotValue();
    player->setGoldValue(123);
    player->addIngots(5);
    player->setStageID(7);
    player->setMainTaskID(3);
    // The flags leave the ingots out, so they come back at their old number although they were
    // changed in memory. vipDay is queued directly and needs no flag.
    UserDataTable::setDBUpdateSql(false, true, true);
    player->queueUpdate({{"vipDay", 30}});
    restart();
    player = UserDataTable::player();
    EXPECT_EQ(std::tuple(player->getGoldValue(), player->getIngotValue(), player->getStageID(), player->getMainTaskID(),
                         player->getVipDay()),
              std::tuple(123, ingots, 7, 3, 30));
}

TEST_F(SaveTest, HeroesAndSkillsSurvive) {
    // Leaving level 1 costs 30, so 100 leads to level 2 with 70 left.
    ActorDataTable::addActorExp(kHeroTwo, 100);
    ActorDataTable::setDBUpdateSql();
    ActorDataTable::hero(kHeroTwo)->unlockVXEq(2);
    ActorDataTable::hero(kHeroTwo)->queueUpdate({{bonusColumn(Attribute::Miss), 2.5f}});
    ActorSkillDataTable* skill = ActorSkillDataTable::getActorSkillData(kHeroTwo, 3);
    skill->setLevel(4);
    skill->practise();
    // Writes a single column directly, beside the level and practice saved by the call below. The
    // count at the end proves that no other skill's row was touched.
    skill->queueUpdate({{"isSoaring", true}});
    ActorSkillDataTable::setDBUpdateSql();
    restart();

    const ActorDataTable* mage = ActorDataTable::hero(kHeroTwo);
    EXPECT_EQ(std::tuple(mage->getLevel(), mage->getExpValue(), mage->getAddMissValue(), mage->getIsUnlockVXEq(2)),
              std::tuple(2, 70, 2.5f, true));
    // The unlocked item belongs to one hero; the other must not gain it.
    EXPECT_FALSE(ActorDataTable::hero(kHeroOne)->getIsUnlockVXEq(2));
    skill = ActorSkillDataTable::getActorSkillData(kHeroTwo, 3);
    EXPECT_EQ(std::tuple(skill->getLevel(), skill->getNowProficiencyValue(), skill->getIsSoaring()),
              std::tuple(4, 1, true));
    EXPECT_EQ(data_.sql("select count(*) from actorskilldata where isSoaring"), "1");
}

TEST_F(SaveTest, APieceKeepsItsExtrasAndGemsUntilItIsSold) {
    auto& screen = RecordingPresenter::install();
    auto* piece =
        UserEquipmentDataTable::insertEquipmentData(2105, 3, 1, {{"addHpValue", 12.5f}, {"addRestoreHpValue", 9}});
    // The piece was made with one hole. The first gem fills it, and the second is refused with a
    // message.
    piece->mosaicGemData(UserGemDataTable::insertGemData(gem::kBloodStone));
    piece->mosaicGemData(UserGemDataTable::insertGemData(gem::kBloodStone));
    EXPECT_EQ(screen.take(), "toast notFoundNullGemHole");
    piece->setLevel(14);
    piece->setQualityLevel(2);
    piece->setNowProficiencyValue(6);
    piece->updateData();
    piece->setDBUpdateSql(true, true);
    // Copied before the restart, because the rows are dropped there. Computed again from the save,
    // the results must be identical, which also covers the level, the quality, the extras and the
    // gem.
    const auto results = piece->getResults().values;
    restart();

    piece = UserEquipmentDataTable::getRow(0);
    EXPECT_EQ(piece->getResults().values, results);
    EXPECT_EQ(std::pair(piece->getInitAddHPValue(), piece->getInitAddRestoreHPValue()), std::pair(12.5f, 0.f));
    EXPECT_EQ(std::tuple(piece->getLevel(), piece->getNowProficiencyValue(), piece->getUsedHeroID(),
                         piece->getOverHoleCount()),
              std::tuple(14, 6, kNoHero, 0));

    // After the sale one gem row is left, and it belongs to no piece.
    UserEquipmentDataTable::removeEquipmentData(piece->getID());
    restart();
    EXPECT_EQ(UserEquipmentDataTable::getRowCount(), 0);
    EXPECT_EQ(data_.sql("select usedEqDataID from usergemdata"), "-1");
}

TEST_F(SaveTest, EquippingFreesOnlyTheSameSlot) {
    std::vector<UserEquipmentDataTable*> pieces;
    // 1000 and 1001 share kHeroOne's weapon slot, so the last piece pushes out the first. 1100
    // fits another slot and 2000 the other hero, so both stay on.
    for (const int eqID : {1000, 1100, 2000, 1001}) {
        pieces.push_back(UserEquipmentDataTable::insertEquipmentData(eqID, 1, 0));
        ActorDataTable::hero(pieces.back()->getCanUseHeroID())->installEquipment(pieces.back());
    }
    EXPECT_EQ(pieces[0]->getUsedHeroID(), kNoHero);
    EXPECT_EQ(ActorDataTable::hero(kHeroOne)->getEquipment(eq_sort::kWeapon), pieces[3]);
    ActorDataTable::hero(kHeroOne)->unInstallEquipment(pieces[1]);
    restart();
    // By id: 1000 was replaced and 1100 taken off, so both read -1; 2000 is on hero 1 and 1001 on
    // hero 0.
    EXPECT_EQ(data_.sql("select usedHeroID from userequipmentdata order by id"), "-1,-1,1,0");

    // After rereading, worn pieces come before free ones, and the free ones keep the order of
    // their ids.
    std::vector<int> backpack;
    for (const auto& piece : UserEquipmentDataTable::getDataList()) backpack.push_back(piece->getEqID());
    EXPECT_EQ(backpack, std::vector({2000, 1001, 1000, 1100}));
}

TEST_F(SaveTest, AHeroHasOnePet) {
    std::vector<UserPetDataTable*> pets;
    // kHeroOne gets three pets in turn, and each new one frees the one before. The pointers are
    // kept while further rows are inserted, so rows must not move in memory.
    for (const int heroID : {kHeroOne, kHeroTwo, kHeroOne, kHeroOne}) {
        pets.push_back(UserPetDataTable::insertPetData(int(pets.size()), 1));
        ActorDataTable::hero(heroID)->installPet(pets.back());
    }
    EXPECT_EQ(ActorDataTable::hero(kHeroOne)->getPetData(), pets[3]);
    ActorDataTable::hero(kHeroOne)->unInstallPet(pets[3]);
    UserPetDataTable::removePetData(pets[2]->getID());
    restart();
    // Pet 2 was removed, pet 0 was freed by its successor and pet 3 was taken off; pet 1 stays
    // with its hero.
    EXPECT_EQ(data_.sql("select petID || ':' || usedHeroID from userpetdata"), "0:-1,1:1,3:-1");
    EXPECT_EQ(ActorDataTable::hero(kHeroTwo)->getPetData()->getPetID(), 1);
}

TEST_F(SaveTest, SellingAStackSparesSetGemsAndLaterPurchases) {
    // The gem set in the piece takes id 1, and the loop gives out 2, 3 and 4. Selling gemID 1
    // removes 2 and 4 only.
    UserEquipmentDataTable::insertEquipmentData(1000, 1, 1)->mosaicGemData(UserGemDataTable::insertGemData(1));
    for (const int gemID : {1, 2, 1}) UserGemDataTable::insertGemData(gemID);
    UserGemDataTable::removeGemDataByGemID(1);
    // Bought before the removal has been flushed, so a deletion that went by gemID when carried
    // out would take this gem as well. It gets the fresh id 5.
    UserGemDataTable::insertGemData(1);
    restart();
    EXPECT_EQ(data_.sql("select id from usergemdata"), "1,3,5");
}

TEST_F(SaveTest, AFailedInsertNeverTakesAnotherRowsId) {
    const auto insertOneOfEach = [] {
        return std::tuple(UserGemDataTable::insertGemData(1)->getID(), UserPetDataTable::insertPetData(1, 1)->getID(),
                          UserEquipmentDataTable::insertEquipmentData(1000, 1, 0)->getID());
    };
    EXPECT_EQ(insertOneOfEach(), std::tuple(1, 1, 1));
    // An unknown kind still answers with a row, but its id is 0 and it does not join the list.
    EXPECT_EQ(UserEquipmentDataTable::insertEquipmentData(31337, 1, 0)->getID(), 0);
    // Makes SQLite refuse writes from here on, so the three inserts below fail. Together with the
    // unknown kind that makes four errors, taken here so that TearDown finds none.
    data_.sql("pragma query_only = on");
    EXPECT_EQ(insertOneOfEach(), std::tuple(0, 0, 0));
    EXPECT_EQ(UserEquipmentDataTable::getRowCount(), 1);
    EXPECT_EQ(errors_.take().size(), 4u);
}

TEST_F(SaveTest, ItemCountsAreWrittenWhenChangedAndRowsMadeOnDemand) {
    UserPropsDataTable::addHpDrugPropsCount(70);
    UserPropsDataTable::getPropsDataTableBySortAndID(4, 1)->setCount(5, true);
    // No row exists for this item at first; the first call makes it and the second adds to it,
    // giving 3.
    UserPropsDataTable::addStock(props::kFirstCostumeToken, 2);
    UserPropsDataTable::addStock(props::kFirstCostumeToken, 1);
    // Asking for an unknown item must not create a row. The query below would show one even with a
    // count of 0, since it lists ids above 999 regardless.
    EXPECT_EQ(UserPropsDataTable::getPropsDataTableByPropID(31337), nullptr);
    UserPropsDataTable::setDBUpdateSql();
    restart();
    EXPECT_EQ(UserPropsDataTable::getHpDrugPropsCount(), 70);
    EXPECT_EQ(data_.sql("select propsID || 'x' || count from userpropsdata where count or propsID > 999"),
              "400x70,2000x3");
}

TEST_F(SaveTest, TasksAdvanceOnlyWhileOpenAndUpToTheirGoal) {
    defineTasks();
    // This task and stage decide what is open in the loop: main task 2 only, and the daily tasks 0
    // and 1. Achievement 1 is closed because its reward was taken.
    UserDataTable::player()->setMainTaskID(2);
    UserDataTable::player()->setStageID(1);
    taskRow(task::kAchievement, 1).setIsReceiveReward(true);
    for (int id = 0; id < 3; ++id) {
        // 99 is far beyond the goal, so the open task stops at 10. Achievements are set rather
        // than added to, and the later, lower 4 does not pull the 5 back.
        DBManager::addTaskPercent(task::kMain, id, 99);
        DBManager::addTaskPercent(task::kDaily, id, 3);
        DBManager::setTaskPercent(task::kAchievement, id, 5);
        DBManager::setTaskPercent(task::kAchievement, id, 4);
    }
    // Gold has an achievement of its own, which appears in the result as 2.6=8.
    UserDataTable::player()->setGoldValue(8);
    data_.flush();
    EXPECT_EQ(
        data_.sql("select printf('%d.%d=%d', taskType, taskID, progressValue) from usertaskdata where progressValue"),
        "0.2=10,1.0=3,1.1=3,2.0=5,2.2=5,2.6=8");
}

TEST_F(SaveTest, TheDailyResetHoldsAgainstAnImmediateReread) {
    defineTasks();
    // Marks every task as finished and claimed in the save itself; the reload brings that into
    // memory.
    data_.sql("update usertaskdata set progressValue = 10, isReceiveReward = 1");
    data_.reload();
    Worker::setLockstep(true);
    // No flush stands between the reset and the reread. If the old rows were still read from the
    // save, the 10 and the claimed reward would return. The first and the last daily task are
    // checked.
    UserTaskDataTable::resetBranchTaskData();
    DBManager::getInstance()->reloadTasksInListOrder();
    for (const int id : {0, 7})
        EXPECT_FALSE(taskRow(task::kDaily, id).isComplete() || taskRow(task::kDaily, id).getIsReceiveReward());
    EXPECT_TRUE(taskRow(task::kAchievement, 0).getIsReceiveReward());
}

}  // namespace
}  // namespace zeko
