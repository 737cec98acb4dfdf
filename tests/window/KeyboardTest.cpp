// The fight's keys, typed at a real window. Needs an X server of its own, which CTest provides.

#include <cstdlib>

#include <gtest/gtest.h>

#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "fight/FightScene.h"
#include "playtest/Session.h"
#include "support/TempDir.h"

namespace zeko {
namespace {

using enum ActorBase::ActorStatusEnum;

// Sends keys from a separate process, xdotool, to the session's window, so they arrive as they
// would from a keyboard. The game moves only while the test runs it, so each check types first and
// then lets frames pass until the hero reacts.
class KeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        game.play("include saves/veteran.play\ninclude saves/title.play\nenter stage 1\nrun 1\nskip");
        scene = dynamic_cast<FightScene*>(CommonUtil::getRunningScene());
        ASSERT_TRUE(scene);
        hero = scene->getHero();
        hero->setIsStealth(true);
        // The focus comes last, once the window is up: the search waits for a visible window, and
        // the keys typed later go to whichever window has the focus.
        type("search --sync --onlyvisible --class window_tests windowfocus");
    }

    static void type(const std::string& commands) {
        // A hanging xdotool is ended after 30 seconds with a status other than 0, which fails the
        // test. The assertion returns from this function only, not from its caller.
        ASSERT_EQ(std::system(("timeout 30 xdotool " + commands).c_str()), 0) << commands;
    }

    void expectAfter(const std::string& commands, ActorBase::ActorStatusEnum status) {
        type(commands);
        // The command may return before the game has seen the key, so the status is awaited and
        // not read once.
        EXPECT_TRUE(game.runUntil([&] { return hero->isIn(status); }, 3)) << commands;
    }

    void comeToRest() {
        ASSERT_TRUE(game.runUntil([&] { return hero->isIn(StatusWaiting); }, 5));
        // The extra second keeps what is left of one move from being mixed up with the next.
        game.run(1);
    }

    TempDir folder;
    // The folder is declared first, so it exists before the session uses it and is removed after
    // the session has ended.
    playtest::Session game{{.userDir = folder.path(), .size = {480, 320}, .drawEvery = 60, .inWindow = true}};
    FightScene* scene = nullptr;
    HeroArmature* hero = nullptr;
};

TEST_F(KeyboardTest, EveryKeyOfAFightWorks) {
    for (const auto& [key, dir] : {std::pair("a", kFacingLeft), std::pair("d", kFacingRight)}) {
        const float startX = hero->getPositionX();
        expectAfter(fmt::format("keydown {}", key), StatusRunning);
        game.run(0.2f);
        // Multiplied by the sign of the direction, a run to the left counts as positive too.
        EXPECT_GT((hero->getPositionX() - startX) * signOf(dir), 0) << key;
        // W does nothing itself, and must not keep the hero running.
        expectAfter(fmt::format("keydown w keyup {}", key), StatusWaiting);
        type("keyup w");
    }

    const std::pair<const char*, ActorBase::ActorStatusEnum> moves[] = {{"key j", StatusAttack},
                                                                        {"key k", StatusJump},
                                                                        {"key l", StatusLeap},
                                                                        {"keydown s key j keyup s", StatusDownAttack}};
    for (const auto& [keys, status] : moves) {
        expectAfter(keys, status);
        comeToRest();
    }
    expectAfter("key k", StatusJump);
    // The hero must still be in the air here: the same keys give StatusDownAttack on the ground.
    game.run(0.2f);
    expectAfter("keydown s key j keyup s", StatusJumpDownAttack);
    comeToRest();

    // Holding the key down defends, and the attack comes when it is let go.
    expectAfter("keydown j", StatusDefense);
    expectAfter("keyup j", StatusAttack);

    for (const char* backKey : {"key Escape", "key BackSpace"}) {
        type(backKey);
        game.play("until PauseDialog 3\ntap btContinue\ngone PauseDialog");
        EXPECT_EQ(scene->getGameStatus(), GameStatusRunning);
    }
}

}  // namespace
}  // namespace zeko
