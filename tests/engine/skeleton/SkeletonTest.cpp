/*
 * Exercises skeletal animation from parsing a rig to the quads it draws, using one small rig built
 * for the purpose. The fixture writes the rig to a temporary folder, loads it and collects events
 * and completions in one list, so that their order can be checked. Poses are read from the head
 * bone or from a renderer that records its quads. Further tests cover armatures, background
 * loading, and the refusal of malformed rigs and atlases.
 */
#include <array>
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Worker.h"
#include "engine/io/Files.h"
#include "engine/render/NullRenderer.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureDataManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each picture is told by the x of its region.
constexpr std::string_view kAtlas =
    "dummy.png\ncap 1 0 1 1\nhelm 2 0 1 1\nbraid 3 0 1 1\nplume 4 0 1 1\nglow 5 0 1 1\n";
// The tests count on these numbers and on the order: bone 1 is the head, 100 above the root, and
// slot 2 is the glow. Hair is listed before head and so is drawn first. The malformed-file test
// also searches this text for exact snippets, so a change in spacing can break it.
constexpr std::string_view kRig = R"({
  "bounds": [-10, 0, 40, 100],
  "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 100}],
  "slots": [{"name": "hair", "bone": "head", "shown": "hair", "swapsWith": "head"},
            {"name": "head", "bone": "head", "shown": "head"},
            {"name": "glow", "bone": "root", "additive": true, "alpha": 0.5}],
  "skins": {"default": {"glow": {"on": {"region": "glow", "box": [0, 0, 1, 1]}}},
            "cloth": {"head": {"head": {"region": "cap", "box": [0, 0, 1, 1]}},
                      "hair": {"hair": {"region": "braid", "box": [0, 0, 1, 1]}}},
            "steel": {"head": {"head": {"region": "helm", "box": [0, 0, 1, 1]}},
                      "hair": {"hair": {"region": "plume", "box": [0, 0, 1, 1]}}},
            "bald": {"hair": {"hair": null}}},
  "animations": [
    {"name": "run", "duration": 0.125, "loop": true, "events": [[0, "left"], [0.0625, "right"]]},
    {"name": "attack", "duration": 1, "events": [[0.5, "attack"], [1, "last"]],
     "bones": {"root": {"x": [[0, 0], [1, 100, "in"]]}},
     "slots": {"glow": {"shown": [[0, null], [0.5, "on"]]}}},
    {"name": "roll", "duration": 1, "bones": {"root": {"rotation": [[0, 0], [1, 360]], "x": [[0, 40]]}}},
    {"name": "nod", "duration": 1, "loop": true, "bones": {"head": {"rotation": [[0.5, 10], [0.75, 30]]}}}]})";
// One white pixel.
constexpr unsigned char kPng[] = {137, 80,  78,  71,  13, 10,  26,  10, 0,   0,   0,   13,  73,  72,  68,  82,  0, 0,
                                  0,   1,   0,   0,   0,  1,   8,   6,  0,   0,   0,   31,  21,  196, 137, 0,   0, 0,
                                  13,  73,  68,  65,  84, 120, 156, 99, 248, 255, 255, 255, 127, 0,   9,   251, 3, 253,
                                  42,  134, 227, 138, 0,  0,   0,   0,  73,  69,  78,  68,  174, 66,  96,  130};

// Keeps what it is asked to draw, in drawing order, so a test can tell which pictures appeared,
// where and in what paint.
class QuadRecorder : public NullRenderer {
public:
    bool discardsDrawing() const override { return false; }
    void drawQuad(Texture&, const Rect& texels, const Rect&, const Affine& toWorld, const Paint& paint) override {
        // The atlas gives each region its own x, from 1 for cap to 5 for glow, so the x alone
        // names the picture.
        pictures.push_back(static_cast<int>(texels.origin.x));
        // The local origin carried into the world, which is enough to follow a shift of the whole
        // quad.
        places.push_back(toWorld.apply(Vec2()));
        paints.push_back(paint);
    }

    std::vector<int> pictures;
    std::vector<Vec2> places;
    std::vector<Paint> paints;
};

QuadRecorder drawn(Node* node) {
    QuadRecorder recorder;
    node->visit(recorder, {});
    return recorder;
}

class SkeletonTest : public testing::Test {
protected:
    // The files must exist before the skeleton is loaded, and the resource folder must be set for
    // their bare names to be found. The shared manager is emptied so that no "dummy" of an earlier
    // test, read from another folder, is used.
    SkeletonTest() {
        folder.write("dummy.ExportJson", kRig);
        folder.write("dummy.atlas", kAtlas);
        folder.write("dummy.png", {reinterpret_cast<const char*>(kPng), sizeof kPng});
        folder.write("index.json", R"({"armatures": {"dummy": "dummy.ExportJson"}})");
        Files::setResourceFolder(folder.path());
        ArmatureDataManager::getInstance()->removeAll();
        skeleton = SkeletonAnimation::create(SkeletonData::load("dummy.ExportJson", "dummy.atlas"));
        // Both listeners write to one list, which makes the order of events and completions
        // visible.
        skeleton->setEventListener([this](const std::string& event) { heard.push_back(event); });
        skeleton->setCompleteListener([this](const std::string& name) { heard.push_back("end " + name); });
    }

    // Where the head bone's origin lies; (0, 100) in the setup pose.
    Vec2 head() const { return skeleton->getPose().bone(1).apply(Vec2()); }

    TempDir folder;
    RefPtr<SkeletonAnimation> skeleton;
    std::vector<std::string> heard;
};

// The first update, of no length, must not report "left" although that event lies at time 0. The
// next covers 0.05 * 6 = 0.3 s, which is two passes of 0.125 s and 0.05 s of a third: far enough
// for "left" at 0, too short for "right" at 0.0625.
TEST_F(SkeletonTest, AStepLongerThanAPassReportsEverythingInOrder) {
    skeleton->setAnimation("run", true);
    skeleton->update(0);
    EXPECT_THAT(heard, IsEmpty());
    skeleton->setTimeScale(6);
    skeleton->update(0.05f);
    EXPECT_THAT(heard, ElementsAre("left", "right", "end run", "left", "right", "end run", "left"));
}

// Ten steps make 3 s for an animation of 1 s. The event at the very end still comes, ahead of the
// completion, and nothing repeats. The head keeps the last key: x 100 from the root, y 100 of its
// own.
TEST_F(SkeletonTest, ASinglePassCompletesOnceAndHoldsItsLastPose) {
    skeleton->setAnimation("attack", false);
    for (int frame = 0; frame < 10; ++frame) skeleton->update(0.3f);
    EXPECT_THAT(heard, ElementsAre("attack", "last", "end attack"));
    EXPECT_EQ(head(), Vec2(100, 100));
}

TEST_F(SkeletonTest, AListenerThatSwitchesAnimationSilencesTheOldOne) {
    skeleton->setEventListener([this](const std::string& event) {
        // The listener removes itself and then goes on using its capture and its argument, so the
        // skeleton has to keep a running listener alive until it returns.
        skeleton->setEventListener(nullptr);
        heard.push_back(event);
        skeleton->setAnimation("roll", false);
        skeleton->update(0);
    });
    skeleton->setAnimation("attack", false);
    skeleton->addAnimation("run", true);
    skeleton->update(5);
    // What was left of the 5 s step belonged to "attack" and is not handed to "roll". The queued
    // "run" went with the old animation, or "end run" would show up below.
    EXPECT_EQ(skeleton->getTrackTime(), 0);
    skeleton->update(5);
    EXPECT_THAT(heard, ElementsAre("attack", "end roll"));
}

TEST_F(SkeletonTest, SettingTheTrackTimePosesAtOnceAndSkipsWhatLiesBefore) {
    skeleton->setAnimation("attack", false);
    skeleton->setTrackTime(0.75);
    // The "in" easing squares the progress here: 0.75 * 0.75 * 100 = 56.25. The event at 0.5 is
    // jumped over, so only "last" is left to report.
    EXPECT_FLOAT_EQ(head().x, 56.25f);
    skeleton->update(1);
    EXPECT_THAT(heard, ElementsAre("last", "end attack"));
}

TEST_F(SkeletonTest, QueuedAnimationsStartAfterTheirDelayOrThePassBefore) {
    skeleton->setAnimation("roll", true);
    // The delay counts from the start of "roll", which loops and so would not give way by itself.
    // The next entry has no delay and waits for "attack" to finish its pass.
    skeleton->addAnimation("attack", false, 1.5f);
    skeleton->addAnimation("roll", false);
    skeleton->update(1.25f);
    EXPECT_EQ(skeleton->getAnimationName(), "roll");
    // Runs from 1.25 to 2.75: "attack" starts at 1.5, reports its event at 2 and ends at 2.5, and
    // the remaining 0.25 s goes to the queued "roll".
    skeleton->update(1.5f);
    EXPECT_THAT(heard, ElementsAre("end roll", "attack", "last", "end attack"));
    EXPECT_EQ(skeleton->getAnimationName(), "roll");
    EXPECT_EQ(skeleton->getTrackTime(), 0.25);
}

// The head has no keys in "roll" yet must be placed again whenever the root turns. Positive
// rotation is clockwise: a quarter turn about (40, 0) takes the head from (40, 100) to (140, 0).
// The step of 0 must change nothing, and the last step goes past the end, where the pose holds.
TEST_F(SkeletonTest, ABoneThatHoldsStillFollowsItsTurningParent) {
    skeleton->setAnimation("roll", false);
    const struct {
        float step;
        Vec2 head;
    } kMoments[] = {{0.25f, {140, 0}}, {0, {140, 0}}, {0.25f, {40, -100}}, {0.5f, {40, 100}}, {1, {40, 100}}};
    for (const auto& moment : kMoments) {
        skeleton->update(moment.step);
        EXPECT_NEAR(head().x, moment.head.x, 1e-3f) << skeleton->getTrackTime();
        EXPECT_NEAR(head().y, moment.head.y, 1e-3f) << skeleton->getTrackTime();
    }
    // Going backwards must place the child bone again just as going forwards does.
    skeleton->setTrackTime(0.25);  // back again
    EXPECT_NEAR(head().x, 140, 1e-3f);
    EXPECT_NEAR(head().y, 0, 1e-3f);
}

// "roll" ends at x 40 and 360 degrees, and "run" has no bone keys. Halfway through the 0.5 s fade
// x is 20. Blending the angle down from 360 would give 180 and put the head at y -100; a full turn
// has to count as none. No mix is set from "run" to "roll", so that change takes effect at once.
TEST_F(SkeletonTest, AMixFadesOneWayOnlyAndDoesNotUnwindAFullTurn) {
    skeleton->setMix("roll", "run", 0.5f);
    skeleton->setAnimation("roll", false);
    skeleton->update(1);
    skeleton->setAnimation("run", true);
    skeleton->update(0.25f);
    EXPECT_EQ(head(), Vec2(20, 100));
    skeleton->setAnimation("roll", false);
    EXPECT_EQ(head(), Vec2(40, 100));
}

TEST_F(SkeletonTest, SwapsTakeLinkedSlotsAlongAndLastUntilTheSetupPose) {
    ASSERT_TRUE(skeleton->setSkin("cloth"));
    EXPECT_FALSE(skeleton->replacementParts("", "head"));
    EXPECT_FALSE(skeleton->replacementParts("steel", "tail"));
    // "bald" holds nothing for the glow slot, yet the call succeeds; the drawing below stays as it
    // was.
    EXPECT_TRUE(skeleton->replacementParts("bald", "glow"));
    EXPECT_THAT(drawn(skeleton).pictures, ElementsAre(3, 1));

    // Only the head is named, but the hair is linked to it through swapsWith, so plume (4) and
    // helm (2) arrive together. Starting an animation must not undo them.
    EXPECT_TRUE(skeleton->replacementParts("steel", "head"));
    skeleton->setAnimation("run", true);
    EXPECT_THAT(drawn(skeleton).pictures, ElementsAre(4, 2));
    // "bald" has an explicit null for hair, which hides it, and no entry for the head, which
    // therefore keeps the steel helm.
    EXPECT_TRUE(skeleton->replacementPartsBySkin("bald"));
    EXPECT_THAT(drawn(skeleton).pictures, ElementsAre(2));
    skeleton->setToSetupPose();
    EXPECT_THAT(drawn(skeleton).pictures, ElementsAre(3, 1));
}

// The slot's alpha of 0.5 scales the node's opacity of 100 to 50, while red, green and blue pass
// through. The two updates fall on either side of the key at 0.5. No skin is set, so hair and head
// have no picture and the glow is the only quad.
TEST_F(SkeletonTest, KeysShowAnAdditiveSlotInTheColourOfTheNode) {
    skeleton->setColor({200, 100, 50});
    skeleton->setOpacity(100);
    skeleton->setAnimation("attack", false);
    skeleton->update(0.49f);
    EXPECT_THAT(drawn(skeleton).pictures, IsEmpty());
    skeleton->update(0.02f);
    const auto paints = drawn(skeleton).paints;
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].color, Color4(200, 100, 50, 50));
    EXPECT_EQ(paints[0].blend, BlendMode::Additive);
}

TEST_F(SkeletonTest, AnArmatureLoopsAsItsDataSaysAndCanRemoveItself) {
    Node* parent = Node::create();
    Armature* armature = Armature::createPlaying("dummy");
    parent->addChild(armature);
    std::vector<MovementEvent> events;
    armature->setMovementListener([&](MovementEvent event, const std::string&) { events.push_back(event); });
    armature->removeOnComplete();
    // 0.2 s passes the end of the 0.125 s "run" once. The completed loop must not count as the end
    // that removes the armature.
    armature->update(0.2f);
    // Paused, the armature lets a whole second go by without another loop event; play() below sets
    // it going again.
    armature->pauseAt(0.1);
    armature->update(1);
    Scheduler::runPosted();
    armature->play("attack");
    armature->update(3);
    EXPECT_THAT(events, ElementsAre(MovementEvent::LoopComplete, MovementEvent::Complete));
    // Removal is posted rather than done during the update, so the parent changes only once the
    // scheduler runs.
    EXPECT_EQ(armature->getParent(), parent);
    Scheduler::runPosted();
    EXPECT_EQ(armature->getParent(), nullptr);
}

TEST_F(SkeletonTest, AnArmatureStandsOnItsOriginUnlessAnchoredElsewhere) {
    Armature* armature = Armature::create("dummy");
    armature->play("attack");
    armature->pauseAt(0.5);
    EXPECT_EQ(armature->getContentSize(), Size(40, 100));
    // At 0.5 the eased x is 0.5 * 0.5 * 100 = 25. The bounds start at x -10, yet by default it is
    // the rig's origin, not the corner of its box, that stands at the node's position.
    EXPECT_THAT(drawn(armature).places, ElementsAre(Vec2(25, 0)));
    armature->setAnchorPoint(kAnchorCenter);
    // The centre of the bounds is (-10 + 20, 50) = (10, 50), so everything moves by (-10, -50).
    EXPECT_THAT(drawn(armature).places, ElementsAre(Vec2(15, -50)));
}

TEST_F(SkeletonTest, EveryBackgroundLoadAnswersOnceAndAMissingRigIsHarmless) {
    ErrorRecorder errors;
    int answers = 0;
    // The same file is asked for twice while its first load may still be under way, and each
    // request must get its own answer. A file that does not exist has to answer too, or a loading
    // screen counting answers would wait forever.
    for (const char* file : {"dummy.ExportJson", "dummy.ExportJson", "absent.ExportJson"}) {
        ArmatureDataManager::getInstance()->addArmatureFileInfoAsync(file, [&] { ++answers; });
    }
    // No callback may run inside the request itself.
    EXPECT_EQ(answers, 0);
    for (int frame = 0; frame < 5; ++frame) {
        Worker::waitForAll();
        Scheduler::runPosted();
    }
    EXPECT_EQ(answers, 3);
    EXPECT_TRUE(errors.contains("absent.ExportJson"));

    // An unknown name still yields an armature that can be updated and drawn, showing nothing; the
    // error log is what tells of it.
    Armature* nobody = Armature::createPlaying("nobody");
    nobody->update(1);
    EXPECT_THAT(drawn(nobody).pictures, IsEmpty());
    EXPECT_TRUE(errors.contains("nobody"));
}

// A pose places again only what has changed since the moment before, which must come to what a pose that had
// never been anywhere else gives, to the bit.
TEST(SkeletonPoseTest, APoseThatMovesOnStandsAsOneSampledAfresh) {
    const SkeletonDataPtr data = SkeletonData::parse(kRig, "a.json", kAtlas, "a.atlas");
    ASSERT_NE(data, nullptr);
    // An empty name gives a null animation, which stands for a pose without any.
    const auto animation = [&](std::string_view name) {
        return name.empty() ? nullptr : &data->animations[data->findAnimation(name)];
    };
    // Past the last keys of a timeline, or before its first, a pose leaves the channel as the moment before set it.
    const std::pair<std::string_view, float> kMoments[] = {
        {"roll", 0.25f}, {"roll", 0.25f}, {"roll", 0.5f}, {"attack", 0.3f}, {"attack", 0.7f}, {"attack", 0.8f},
        {"", 0},         {"roll", 1},     {"roll", 0.1f}, {"attack", 0},    {"attack", 1},    {"attack", 1.25f},
        {"nod", 0.1f},   {"nod", 0.3f},   {"nod", 0.6f},  {"nod", 0.8f},    {"nod", 0.9f},    {"nod", 0.2f},
    };
    // Carried through all the moments, which repeat, jump back, change animation and run past the
    // end, while a new pose is made for each. Going from "nod" at 0.9 to 0.2, for example, it must
    // agree with a pose that never saw the last key.
    SkeletonPose carried(*data);
    for (const auto& [name, time] : kMoments) {
        carried.sample(animation(name), time, 1);
        SkeletonPose fresh(*data);
        fresh.sample(animation(name), time, 1);
        for (int bone = 0; bone < std::ssize(data->bones); ++bone) {
            const Affine& one = carried.bone(bone);
            const Affine& other = fresh.bone(bone);
            EXPECT_THAT((std::array{one.a, one.b, one.c, one.d, one.tx, one.ty}),
                        ElementsAre(other.a, other.b, other.c, other.d, other.tx, other.ty))
                << name << " at " << time << ", bone " << bone;
        }
        EXPECT_EQ(carried.attachment(2), fresh.attachment(2)) << name << " at " << time;
    }
}

TEST(SkeletonDataTest, EveryBuiltRigLoads) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::absolute("build/res"))) {
        auto file = entry.path();
        if (file.extension() != ".atlas") continue;
        // replace_extension changes the path in place, so if there is no .json the path tries
        // .ExportJson next.
        if (!exists(file.replace_extension(".json"))) file.replace_extension(".ExportJson");
        EXPECT_NE(SkeletonData::load(file, entry.path()), nullptr) << file;
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST(SkeletonDataTest, RigsInDifferentFoldersFindTheirSharedPageByOneName) {
    std::string atlas(kAtlas);
    // Only the first line, the page's name, is replaced; the regions stay. Seen from actor/enemy
    // the two steps up lead to the resource root, so the name must come out as ui/page.png.
    atlas.replace(0, atlas.find('\n'), "../../ui/page.png");
    const SkeletonDataPtr data = SkeletonData::parse(kRig, "actor/enemy/a.json", atlas, "actor/enemy/a.atlas");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->picture, "ui/page.png");

    TempDir folder;
    folder.write("actor/hero/b.atlas", atlas);
    Files::setResourceFolder(folder.path());
    // The hero folder holds no rig, so the picture has to be found from the atlas alone.
    EXPECT_EQ(SkeletonData::findPicture("actor/hero/b.atlas"), "ui/page.png");
}

TEST(SkeletonDataTest, AMalformedFileIsRefusedByName) {
    // Each pair swaps one snippet of the good rig for a bad one: text cut short, a bone that is
    // its own parent, unknown names, a zero duration, an event past the end, key times out of
    // order, a number too large for a float, an empty key list.
    const std::pair<std::string_view, std::string_view> faults[] = {
        {R"([0.75, 30]]}}}]})", "[0.75, 3"},   {R"("parent": "root")", R"("parent": "head")"},
        {R"("bone": "root")", R"("bone": 7)"}, {R"("region": "cap")", R"("region": "hat")"},
        {R"([0.5, "on"])", R"([0.5, "off"])"}, {R"("duration": 0.125)", R"("duration": 0)"},
        {R"([1, "last"])", R"([2, "last"])"},  {R"([1, 100, "in"])", R"([-1, 100])"},
        {R"([1, 100, "in"])", R"([1, 1e60])"}, {R"([[0, 40]])", "[]"},
        {"[-10, 0, 40, 100]", "[-10]"},
    };
    for (const auto& [good, bad] : faults) {
        std::string json(kRig);
        // The snippet must occur in kRig: otherwise find returns npos and replace throws. Only the
        // first occurrence is changed.
        json.replace(json.find(good), good.size(), bad);
        ErrorRecorder errors;
        EXPECT_EQ(SkeletonData::parse(json, "a.json", kAtlas, "a.atlas"), nullptr) << bad;
        EXPECT_TRUE(errors.contains("a.json")) << bad;
    }
    // When the atlas is at fault the error must name the atlas and not the rig.
    for (const std::string_view atlas : {"", "a.png\ncap 1 0"}) {
        ErrorRecorder errors;
        EXPECT_EQ(SkeletonData::parse(kRig, "a.json", atlas, "a.atlas"), nullptr);
        EXPECT_TRUE(errors.contains("a.atlas"));
    }
}

}  // namespace
}  // namespace engine
