/*
 * Gives map tests a running game and short ways to steer and question it. A test calls startAt()
 * to load and change the save, then openChapter() or rebuildWorldMap() to move about, and reads
 * the scene through the static helpers, which look nodes up afresh by name at each call.
 * HeardEffects can take the place of the audio, so that a test can check which sounds were asked
 * for.
 */
#pragma once

#include <gtest/gtest.h>

#include "data/DialogueDataTable.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Widgets.h"
#include "menus/MainScene.h"
#include "support/Playtest.h"

namespace zeko {

/// Silent, but keeps the list of the sound effects asked for.
struct HeardEffects : Audio {
    void playMusic(const std::string&, bool) override {}
    void stopMusic(bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void rewindMusic() override {}
    bool willPlayMusic() const override { return false; }
    bool isMusicPlaying() const override { return false; }
    float getMusicVolume() const override { return 1; }
    void setMusicVolume(float) override {}
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
    // The same id is returned for every effect, so effects cannot be told apart by it.
    EffectId playEffect(const std::string& path, bool) override {
        heard.push_back(path);
        return 1;
    }
    void pauseEffect(EffectId) override {}
    void pauseAllEffects() override {}
    void resumeEffect(EffectId) override {}
    void resumeAllEffects() override {}
    void stopEffect(EffectId) override {}
    void stopAllEffects() override {}
    float getEffectsVolume() const override { return 1; }
    void setEffectsVolume(float) override {}

    /// Installs one for the rest of the test.
    static std::vector<std::string>& listen() {
        auto audio = std::make_unique<HeardEffects>();
        // Taken before the move, which hands over the pointer but leaves the object where it is.
        // The reference holds only as long as this audio stays installed.
        std::vector<std::string>& heard = audio->heard;
        Audio::install(std::move(audio));
        return heard;
    }

    std::vector<std::string> heard;
};

class MapFixture : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    explicit MapFixture(PixelSize size = Playtest::usualScreen(), uint32_t seed = 1) : game(size, seed) {}
    // Runs before the game member is destroyed, and drops a HeardEffects along with its list.
    ~MapFixture() override { Audio::install(nullptr); }

    /// Opens the world map of the mid-game save, moved to another stage and changed by more script lines.
    void startAt(int stage, const std::string& changes = {}) {
        // The changes come after the save is loaded and before the world map is built, so the map
        // starts out from the changed data.
        game.play(
            fmt::format("include saves/mid-game.play\n sql update userdata set stageID = {}\n {}\n"
                        "include saves/world-map.play",
                        stage, changes));
    }
    void openChapter(int chapter) { game.play(fmt::format("tap btStage_{}\n until SelStageScene\n run 0.5", chapter)); }
    // Goes out to the login screen and back in, so that MainScene is built anew from the current
    // data.
    void rebuildWorldMap() {
        game.play("key escape\n until LoginScene\n run 1\n tap btStartGame\n until MainScene\n run 0.5");
    }

    static size_t count(const std::string& name) { return playtest::findNodes(name).size(); }
    static bool shows(const std::string& name) { return playtest::isShowing(name); }
    // Keeps the given order, so the result can be compared with a plain list.
    static Names showing(Names names) {
        std::erase_if(names, [](const std::string& name) { return !shows(name); });
        return names;
    }
    template <class T = Node>
    static T& node(const std::string& name) {
        // A missing node throws from at(), and one of another type from the cast, so the reference
        // returned is always to a real T.
        return dynamic_cast<T&>(*playtest::findNodes(name).at(0));
    }
    static MainScene& worldMap() { return node<MainScene>("MainScene"); }

    /// The spotlight speaks that tip, leaves the button within reach and keeps `other` out of it.
    void expectSpotlight(const std::string& button, int tipID, const std::string& other) {
        SCOPED_TRACE(fmt::format("tip {}", tipID));
        // The extra run lets the spotlight settle before positions are measured.
        game.play("until clip 3\n run 3");
        EXPECT_EQ(count("clip"), 1u);
        EXPECT_TRUE(shows("clip/text=" + DialogueDataTable::getTalk(tipID, -1).at(0)->getMsg()));
        EXPECT_TRUE(playtest::isReachable(node(button)));
        EXPECT_FALSE(playtest::isReachable(node(other)));
        // The lit button is drawn over the hand, and may hide no more than its tip.
        const Rect hand = node("imgLocalTip").getWorldBox();
        const Rect lit = node(button).getWorldBox();
        // The height shared by both boxes, negative when they lie apart. A hand from 100 to 180
        // under a button from 150 to 250 has 30 hidden, within the 40 allowed.
        const float hidden = std::min(hand.maxY(), lit.maxY()) - std::max(hand.minY(), lit.minY());
        EXPECT_LE(hidden, hand.size.height / 2);
        game.play(fmt::format("shot build/shots/map-tip-{}.png", tipID));
    }

    Playtest game;
};

}  // namespace zeko
