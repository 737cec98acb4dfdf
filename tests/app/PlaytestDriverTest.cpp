/*
 * Plays two scripted games one after the other in one process and checks that the second begins
 * with none of the state the first left behind. The first fills the tables, flips the music
 * switch, installs a host and starts a database write without waiting for it. Tables and pending
 * writes must be clean before the second runs its script; the rest is checked after it.
 */
#include <gtest/gtest.h>

#include "app/CommonUtil.h"
#include "app/HostBridge.h"
#include "app/MusicManager.h"
#include "data/Tables.h"
#include "support/Playtest.h"

namespace zeko {
namespace {

TEST(PlaytestDriverTest, ASecondGameInTheSameProcessKnowsNothingOfTheFirst) {
    struct Channel : Host {
        std::optional<std::string> getChannelID() override { return "first"; }
    };
    {
        Playtest first;
        HostBridge::setHost(std::make_unique<Channel>());
        first.play("include saves/mid-game.play\n set isCanPlayBackGroundMusic true\n include saves/title.play");
        ASSERT_FALSE(ActorDataTable::hero(kHeroOne)->getEquipmentDataList().empty());
        // The script's true is expected back as false, so the stored value reads opposite to the
        // getter.
        ASSERT_FALSE(MusicManager::getInstance()->getIsCanPlayBackGroundMusic());
        ASSERT_EQ(CommonUtil::getChannelID(), "first");
        DBManager::getInstance()->addDBSetStr("update userdata set goldValue = 1");
        DBManager::getInstance()->doAllDBSet();
    }
    Playtest second;
    EXPECT_FALSE(DBManager::getInstance()->isFlushPending());
    EXPECT_EQ(UserPropsDataTable::getRowCount(), 0);
    second.play("sql delete from userequipmentdata\n set isFinishFirstStory true\n include saves/title.play");
    EXPECT_TRUE(ActorDataTable::hero(kHeroOne)->getEquipmentDataList().empty());
    EXPECT_EQ(UserEquipmentDataTable::getRowCount(), 0);
    EXPECT_TRUE(MusicManager::getInstance()->getIsCanPlayBackGroundMusic());
    EXPECT_NE(CommonUtil::getChannelID(), "first");
}

}  // namespace
}  // namespace zeko
