/*
 * Plays the opening of the game from the title save and checks the guidance that leads through it.
 * One test follows the spotlights in their order, from the first stage through the hero screen to
 * the first task reward, and reads the saved row after each half. The other taps at random under
 * several seeds and asks, when a spotlight has come to rest, that the player can still touch
 * something it has lit.
 */
#include "MapFixture.h"
#include "app/CommonUtil.h"
#include "ui/Spotlight.h"

namespace zeko {
namespace {

class NewPlayer : public MapFixture {
protected:
    /// Taps whatever the spotlight has raised.
    void tapLit(const std::string& screen) {
        game.play(fmt::format("until {}/clip 5\n run 1.5", screen));
        // The search goes depth first and stops at the first widget whose global Z is above 0. It
        // is a std::function because a lambda held by auto could not call itself by name.
        const std::function<Node*(Node&)> findLit = [&](Node& parent) -> Node* {
            if (parent.getGlobalZOrder() > 0 && dynamic_cast<ui::Widget*>(&parent)) return &parent;
            for (const auto& child : parent.getChildren()) {
                if (Node* lit = findLit(*child)) return lit;
            }
            return nullptr;
        };
        Node* lit = findLit(node(screen));
        // A failed ASSERT leaves this helper but not the test that called it, so the test's next
        // step still runs.
        ASSERT_TRUE(lit && playtest::isReachable(*lit)) << screen;
        game.tap(lit->getWorldBox().center());
    }
};

TEST_F(NewPlayer, IsLedThroughStage0TheFirstFindAndTheFirstTaskReward) {
    game.play("include saves/title.play\n run 1\n tap btStartGame\n until MainScene\n run 1\n skip");
    expectSpotlight("btStage_0", 4001, "btTask");
    game.play("key escape\n tap btStage_0");
    expectSpotlight("SelStageScene/btStage_0", 4002, "SelStageScene/btBack");
    game.play(R"(
        key escape
        tap SelStageScene/btStage_0
        tap StageMsgDialog/btFight
        # The loading screen may wait on a picture of the controls.
        run 8
        tap 480 320
        until FightScene
        fight
        until GameEndDialog
        run 5
        tap GameEndDialog/btBack
        until MainScene
        run 1
        skip
        expect "select stageID from userdata" 1)");

    expectSpotlight("btActor", 2002, "btTask");
    game.tap("btActor");
    tapLit("ActorMainScene");
    game.play("tap btInstall\n gone EquipmentMsgDialog");
    tapLit("ActorMainScene");
    game.play("tap btUpgrade\n run 2\n tap EquipmentMsgDialog/btClose\n gone EquipmentMsgDialog");
    tapLit("ActorMainScene");
    game.play("until DialogueDialog 3\n skip");

    expectSpotlight("btTask", 2001, "btActor");
    game.play(R"(
        tap btTask
        tap btReceive
        tap RewardGoodsTipDialog/btDo
        expect "select mainTaskID from userdata" 1)");
}

/// The widgets that a spotlight has raised above its shade.
void collectLit(Node& parent, std::vector<Node*>& lit) {
    // An invisible parent hides its whole subtree, so a raised widget below it does not count.
    if (!parent.isVisible()) return;
    if (parent.getGlobalZOrder() == Spotlight::kRaisedZ && dynamic_cast<ui::Widget*>(&parent)) lit.push_back(&parent);
    for (const auto& child : parent.getChildren()) collectLit(*child, lit);
}

class SpotlightTrap : public MapFixture, public testing::WithParamInterface<uint32_t> {
protected:
    SpotlightTrap() : MapFixture(Playtest::usualScreen(), GetParam()) {}
};

TEST_P(SpotlightTrap, NeverCatchesANewPlayerWhoTapsAtRandom) {
    game.play("include saves/title.play\n run 1\n tap btStartGame\n until MainScene\n run 1\n skip");
    for (int step = 0; step < 800; ++step) {
        // The guidance is in the menus: the fights are left to the bot.
        if (shows("FightScene") && !shows("GameEndDialog")) {
            // A random tap may have paused the fight, and the bot needs it running.
            if (shows("PauseDialog")) game.play("tap btContinue");
            game.play("fight 300\n until GameEndDialog");
        }
        game.play("monkey 1");
        if (!shows("clip")) continue;
        // Once it has come to rest.
        game.run(1.5f);
        // The spotlight may have gone during the wait, and then there is nothing to check.
        if (!shows("clip")) continue;
        std::vector<Node*> lit;
        collectLit(*CommonUtil::getRunningScene(), lit);
        // One reachable widget is enough. An empty list fails as well, since any_of is false for
        // it: a shade with nothing lit would hold the player fast.
        ASSERT_TRUE(std::ranges::any_of(lit, [](const Node* node) { return playtest::isReachable(*node); }))
            << "step " << step << ": nothing lit can be touched; the screen holds " << playtest::describeLayers();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SpotlightTrap, testing::Values(1u, 2u, 5u));

}  // namespace
}  // namespace zeko
