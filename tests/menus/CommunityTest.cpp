/*
 * Tests the activity screen, the costume exchange, the share reward and the leaderboard on a
 * running mid-game save. Calls from the host are made on a thread of their own, and their effect
 * is then awaited in the game by script. Avatars come from a small local web server, so the
 * pictures and the failures are both under the test's control.
 */
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "app/HostBridge.h"
#include "data/Tables.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "menus/ActivityScene.h"
#include "menus/RankingScene.h"
#include "support/Playtest.h"

namespace zeko {
namespace {

/// Answers "/good" with a picture and "/junk" with something else, on a port of its own.
struct PictureServer {
    // The picture is read here, so the game's resources must be within reach of Files before a
    // server is made. The port is bound before the thread starts, which makes the address valid as
    // soon as the constructor returns.
    PictureServer() {
        server.Get("/good", [png = Files::read("ui/shell/newYear.png").value()](const auto&, auto& response) {
            response.set_content(png, "image/png");
        });
        // The reply claims to be a PNG, so the mistake shows only when the content is decoded.
        server.Get("/junk", [](const auto&, auto& response) { response.set_content("no picture", "image/png"); });
        address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
    }
    // stop() ends the listening call. Without the join, the thread would be destroyed while
    // joinable, which terminates the program.
    ~PictureServer() {
        server.stop();
        serving.join();
    }

    httplib::Server server;
    std::string address;
    std::thread serving;
};

class CommunityTest : public testing::Test {
protected:
    // Adds the screen to the world map directly, without a tap on the activity button and the
    // guide that may go with it.
    static void openActivities() {
        Node* worldMap = playtest::findNodes("MainScene").at(0);
        worldMap->addChild(ActivityScene::createScene(worldMap));
    }

    // The join means the callback has returned before the script goes on, though the game may act
    // on it only in a later frame.
    static void shareOnTheHostsThread() { std::thread(HostBridge::shareSuccessCallBack).join(); }

    Playtest game;
};

TEST_F(CommunityTest, TheShareRewardIsPaidOnceAfterTheGuideEvenWithTheScreenClosed) {
    game.play("include saves/mid-game.play\n set isFinishShare false\n include saves/world-map.play");
    const int ingots = std::stoi(game.sql("select ingotValue from userdata").at(0));
    // The world map points at its activity button first.
    game.play(
        "tap btActivity\n run 1\n shot build/shots/activities-guided.png\n tap itemButton#1\n gone clip 0\n run 1");
    game.play("shot build/shots/activities.png\n tap ActivityScene/btClose\n gone ActivityScene 1");
    EXPECT_EQ(ActivityScene::getInstance(), nullptr);

    // The activity screen is closed by now, so the reward cannot depend on it.
    shareOnTheHostsThread();
    game.play("until text=成功分享游戏 1\n tap IconTipDialog/btDo");
    // The second share opens no dialog, and the total stays 10 above the start rather than 20.
    shareOnTheHostsThread();
    game.play(fmt::format("run 1\n gone IconTipDialog 0\n expect \"select ingotValue from userdata\" {}", ingots + 10));
}

TEST_F(CommunityTest, ACostumeCostsAHundredOfItsOwnToken) {
    game.play("include saves/mid-game.play\n include saves/world-map.play");
    // Costumes 10000 and 20000 take 100 each from 250, which leaves 50, so the third tap is
    // refused. Costume 10001 draws on the other token, where 99 is one too few.
    UserPropsDataTable::setStock(2000, 250);
    UserPropsDataTable::setStock(2001, 99);
    openActivities();
    game.play(R"(
        tap itemButton#0
        tap btExchangeEq_10000
        tap btExchangeEq_20000
        tap btExchangeEq_20000
        until text=云锦不足 0
        tap btExchangeEq_10001
        run 3
        shot build/shots/exchange.png
        until "text=库存 50" 0
        expect "select group_concat(count) from userpropsdata where propsID >= 2000" 50,99
        expect "select group_concat(eqID) from userequipmentdata where eqID >= 10000" 10000,20000
        key escape
        gone ExchangeEqScene 1
        until ActivityScene 0
        key escape
        gone ActivityScene 1)");
}

TEST_F(CommunityTest, AStockNeverHeldIsShownAsNoneAndKeptFromThenOn) {
    // The row is deleted before the world map opens. Showing the stock has to write it back with a
    // count of 0.
    game.play(
        "include saves/mid-game.play\n sql delete from userpropsdata where propsID = 2000\n"
        "include saves/world-map.play");
    openActivities();
    game.play(R"(
        tap itemButton#0
        until "text=库存 0" 0
        expect "select count from userpropsdata where propsID = 2000" 0)");
}

TEST_F(CommunityTest, TheLeaderboardShowsWhateverRowsTheHostHandsIn) {
    const PictureServer server;
    const std::string& address = server.address;

    Rankings rankings{.friends = {{"", "故人", 2, "7", 1}},
                      .selfWorld = {"", "灵炙", 1, "4321", 88},
                      .selfFriend = {"", "灵炙", 1, "4321", 2}};
    // One good picture, one that cannot be decoded and one file address, beside names with a
    // format sign, a line break, an invalid byte, an emoji and 9999 letters.
    rankings.world = {{address + "/good", "天下第一", 1, "99999", 1},
                      {address + "/junk", "%s\n\xff😀", 2, "", 2},
                      {"file://" + std::filesystem::absolute(Files::fullPath("ui/shell/newYear.png")).string(),
                       std::string(9999, 'W'), 0, "5", 3}};
    // The added rows are value-initialised, so the list must also cope with rows that have nothing
    // filled in.
    rankings.world.resize(12);

    game.play("include saves/mid-game.play\n include saves/world-map.play");
    game.allowErrors("/junk");
    std::thread(HostBridge::createRankingScene, rankings).join();
    // Just one avatar may appear in the leaderboard, the one from /good. The row count of 12 shows
    // that the odd rows are kept all the same.
    game.play(R"(
        until RankingScene 1
        run 1
        shot build/shots/leaderboard.png
        until avatar 0
        gone avatar#1 0
        until itemListView/text=12 0
        until myRankingPanel/text=88 0
        tap btFriendRanking
        until text=故人 0
        gone text=天下第一 0
        key escape
        gone RankingScene 1
        key escape
        until LoginScene)");

    // The game is back at the login screen, where the same call must open no leaderboard.
    HostBridge::createRankingScene(rankings);
    game.play("run 1\n gone RankingScene 0");
}

TEST_F(CommunityTest, EachListShownPutsTheOwnAvatarOnceMoreOverTheLastUnstretched) {
    const PictureServer server;
    const RankingScene::UserRankingData self{server.address + "/good", "灵炙", 1, "4321", 3};
    game.play("include saves/mid-game.play\n include saves/world-map.play");
    Node* worldMap = playtest::findNodes("MainScene").at(0);
    worldMap->addChild(RankingScene::createScene(worldMap, {self}, {}, self, self));
    game.play("until myRankingPanel/avatar 2");
    const auto avatars = [] { return playtest::findNodes("myRankingPanel/avatar").size(); };
    EXPECT_EQ(avatars(), 1u);
    game.play("tap btFriendRanking\n run 0.5");
    EXPECT_EQ(avatars(), 2u);
    // The friends' list is already shown, so tapping its button again adds nothing. Only the
    // change to the world list brings the count from 2 to 3.
    game.play("tap btFriendRanking\n tap btWorldRanking\n run 0.5");
    EXPECT_EQ(avatars(), 3u);

    // The newest avatar is the last one found. It keeps its picture's own size and is scaled
    // equally both ways until its width fills the parent.
    const auto& avatar = dynamic_cast<const Sprite&>(*playtest::findNodes("myRankingPanel/avatar").back());
    EXPECT_EQ(avatar.getContentSize(), avatar.getPictureSize());
    EXPECT_EQ(avatar.getScaleX(), avatar.getScaleY());
    EXPECT_FLOAT_EQ(avatar.getContentSize().width * avatar.getScaleX(), avatar.getParent()->getContentSize().width);
}

}  // namespace
}  // namespace zeko
