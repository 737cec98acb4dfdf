/*
 * Plays the scripted stories of several stages in the real game, at two screen widths.
 * enterStage() prepares the save, starts the stage and skips its opening talk; expectStory() then
 * hammers the controls while it collects the lines on show, and checks that the fight is handed
 * back unharmed. After that each test looks at what its own stage adds, such as a skill lesson or
 * a hero who joins.
 */
#include <set>

#include <gtest/gtest.h>

#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "engine/ui/ImageView.h"
#include "fight/FightScene.h"
#include "fight/HeroMsgBox.h"
#include "playtest/Talks.h"
#include "support/Playtest.h"
#include "tutorial/TeachHeroArmature.h"

namespace zeko {
namespace {

using playtest::isShowing;

/// By the screen's width, at a height of 720.
class StoryScriptsTest : public testing::TestWithParam<int> {
protected:
    // The number goes in twice, into the save's row and into the enter command. The row is changed
    // before the title script runs.
    void enterStage(int stage) {
        game.play(
            fmt::format("sql update userdata set stageID = {0}\n include saves/title.play\n enter stage {0}\n"
                        "until DialogueDialog\n skip",
                        stage));
    }

    // Looked up afresh on each call, because the running scene may change as a test moves on. The
    // cast to a reference throws if no fight is running.
    static FightScene& scene() { return dynamic_cast<FightScene&>(*CommonUtil::getRunningScene()); }

    /// Runs to the story's end while the player hammers the controls, and expects each line to have been seen whole.
    void expectStory(int stage, int lineCount) {
        game.play("until teachTextBMFont 5");
        const int life = scene().getHero()->getHPValue();
        const float screenWidth = CommonUtil::getVisibleSize().width;
        std::set<std::string> seen;
        // The bound on beats ends the loop even if the story is stuck; the assertion after it then
        // names the step.
        for (int beat = 0; beat < 600 && scene().getIsTeaching(); ++beat) {
            EXPECT_FALSE(scene().getFightUINode()->isVisible());
            // Alternates between the two sides: at a width of 960 the taps fall at x 860, 100, 860
            // and so on.
            game.tap(Vec2(beat % 2 ? 100 : screenWidth - 100, 100));
            game.hold(Key::A, 0.05f);
            for (const Node* bubble : playtest::findNodes("dialogueMsgNode/msgBitmapFontLabel")) {
                // A bubble counts only while its full width is on the screen. Text caught half
                // written does no harm, as it equals none of the full lines looked up below.
                const Rect box = bubble->getWorldBox();
                if (box.minX() >= 0 && box.maxX() <= screenWidth) seen.insert(bubble->getShownText());
            }
        }
        // A fatal assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_FALSE(scene().getIsTeaching()) << "stuck at step " << scene().getTeachID();
        for (int line = 0; line < lineCount; ++line) {
            const std::string key = fmt::format("stage_{}_actorDialogue_{}", stage, line);
            EXPECT_TRUE(seen.contains(CommonUtil::GetTextValue(key))) << key;
        }
        EXPECT_EQ(scene().getHero()->getHPValue(), life) << "nobody fights during a story";
        EXPECT_TRUE(scene().getFightUINode()->isVisible());
        EXPECT_FALSE(isShowing("teachTextBMFont"));
        for (const ActorBase* actor : scene().findActors<ActorBase>()) EXPECT_TRUE(actor->getIsCanCheckActor());
    }

    Playtest game{{GetParam(), 720}};
};

TEST_P(StoryScriptsTest, TheVillage) {
    enterStage(0);
    ASSERT_NO_FATAL_FAILURE(expectStory(0, 8));
    EXPECT_TRUE(isShowing("text=香菇 首领"));
    game.play("fight-map");
    EXPECT_EQ(scene().getSceneID(), 1);
    EXPECT_EQ(scene().getScript(), nullptr);
}

TEST_P(StoryScriptsTest, TheMillHoldsTheFightUntilTheSkillIsCastOnce) {
    game.play("sql update actorskilldata set level = 1 where heroID = 0 and skillID = 1");
    enterStage(2);
    ASSERT_NO_FATAL_FAILURE(expectStory(2, 3));
    // A tap elsewhere and five seconds of waiting must not dismiss the tip; only the skill button
    // does.
    game.play("tap 300 300\n run 5");
    EXPECT_TRUE(scene().getIsShowTip());
    game.play("tap SkillButton\n gone imgLocalTip 1\n expect-default isFinishUseSkillTeach true");
    EXPECT_FALSE(scene().getIsShowTip());

    // On the second visit isFinishUseSkillTeach is already true, so the story plays again but the
    // tip stays away.
    game.play("enter stage 2\n until DialogueDialog\n skip");
    ASSERT_NO_FATAL_FAILURE(expectStory(2, 3));
    EXPECT_FALSE(scene().getIsShowTip());
}

TEST_P(StoryScriptsTest, TheMageJoinsAndBothAreRescuedFromTheBear) {
    game.play("sql update actordata set level = 6 where heroID = 0");
    enterStage(3);
    // Held, so that its parent can still be asked for after it has left the scene.
    const RefPtr<TeachHeroArmature> stranger = scene().getTeachHero();
    EXPECT_TRUE(game.runUntil([&] { return stranger->isIn(ActorBase::StatusJumpDownAttack); }, 30));
    game.play("fight-map\n expect-default isUnLockHeroTwo true");
    EXPECT_EQ(stranger->getParent(), nullptr);

    ASSERT_NO_FATAL_FAILURE(expectStory(3, 2));
    // The heroes get no input here, so the talk can only come from the fight running its course,
    // within 180 seconds.
    ASSERT_TRUE(game.runUntil(playtest::isTalkOpen, 180)) << "the bear beats heroes who do nothing";
    game.play("skip");
    EXPECT_TRUE(scene().getIsUseEq6Skin());
    game.play("fight-map\n expect-default isCreatedBossToStage_3 true");
    EXPECT_EQ(scene().getSceneID(), 2);
}

TEST_P(StoryScriptsTest, APointerQuiversUnderTheMagesPortraitOnceSheHasJoined) {
    game.play("sql update actordata set level = 30 where heroID = 0");
    enterStage(3);
    // Fights a second at a time and stops as soon as the pointer shows, so that it is measured
    // while it is still there.
    for (int second = 0; second < 90 && !isShowing("imgLocalTip"); ++second) game.play("fight-for 1");
    ASSERT_TRUE(isShowing("imgLocalTip"));

    const Rect portrait = scene().getHeroMsgBox(kHeroTwo)->getPortraitFrame()->getWorldBox();
    // Ten samples, 0.1 seconds apart, follow the pointer through a second of its movement.
    for (int beat = 0; beat < 10; ++beat) {
        const Rect pointer = playtest::findNodes("imgLocalTip").front()->getWorldBox();
        EXPECT_NEAR(pointer.midX(), portrait.midX(), 1);
        EXPECT_LT(pointer.maxY(), portrait.minY()) << "it stands clear below the portrait";
        EXPECT_GT(pointer.maxY(), portrait.midY() - 52) << "and never bobs far from it";
        game.play("run 0.1");
    }
}

// Each test runs twice, at 960x720 and 1600x720.
INSTANTIATE_TEST_SUITE_P(, StoryScriptsTest, testing::Values(960, 1600));

}  // namespace
}  // namespace zeko
