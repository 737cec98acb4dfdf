/*
 * Checks that the armature manager keeps the rigs it is told to keep across a scene change and
 * reads the others again. Each test loads rigs through the background worker, trims the manager
 * with removeAllExcept, disturbs the files or the texture cache, and then loads by the same names
 * once more. The manager and the texture cache are shared by the whole process, so the fixture
 * empties the manager before each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Worker.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/ArmatureDataManager.h"
#include "support/TempDir.h"

namespace engine {
namespace {

constexpr std::string_view kRig = R"({"bounds": [0, 0, 1, 1], "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "shown": "body"}],
  "skins": {"default": {"body": {"body": {"region": "dot", "box": [0, 0, 1, 1]}}}},
  "animations": [{"name": "idle", "duration": 1}]})";
// One white pixel.
constexpr unsigned char kPng[] = {137, 80,  78,  71,  13, 10,  26,  10, 0,   0,   0,   13,  73,  72,  68,  82,  0, 0,
                                  0,   1,   0,   0,   0,  1,   8,   6,  0,   0,   0,   31,  21,  196, 137, 0,   0, 0,
                                  13,  73,  68,  65,  84, 120, 156, 99, 248, 255, 255, 255, 127, 0,   9,   251, 3, 253,
                                  42,  134, 227, 138, 0,  0,   0,   0,  73,  69,  78,  68,  174, 66,  96,  130};

// What a loading screen does between two scenes: it forgets what the next one does not name, then asks for all
// that it names.
class ArmatureKeepingTest : public testing::Test {
protected:
    // The files come first, then the folder in which their names are looked up. The manager is
    // emptied because a "kept" left by an earlier test would pass for loaded already.
    ArmatureKeepingTest() {
        for (const char* name : {"kept", "dropped"}) {
            folder.write(std::string(name) + ".ExportJson", kRig);
            folder.write(std::string(name) + ".atlas", std::string(name) + ".png\ndot 0 0 1 1\n");
            folder.write(std::string(name) + ".png", {reinterpret_cast<const char*>(kPng), sizeof kPng});
        }
        Files::setResourceFolder(folder.path());
        manager.removeAll();
    }

    // Requests every file, then alternates between letting the worker finish and running what was
    // posted, so a load that goes back and forth more than once still completes. The callbacks
    // count in a local variable, so they must have run before this returns.
    int load(std::initializer_list<const char*> files) {
        int answers = 0;
        for (const char* file : files) manager.addArmatureFileInfoAsync(file, [&] { ++answers; });
        for (int frame = 0; frame < 5; ++frame) {
            Worker::waitForAll();
            Scheduler::runPosted();
        }
        return answers;
    }

    TempDir folder;
    ArmatureDataManager& manager = *ArmatureDataManager::getInstance();
};

TEST_F(ArmatureKeepingTest, ARigNamedAgainIsNotReadAgainAndTheRestAre) {
    ASSERT_EQ(load({"kept.ExportJson", "dropped.ExportJson", "absent.ExportJson"}), 3);
    const SkeletonDataPtr kept = manager.getArmatureData("kept");
    ASSERT_NE(kept, nullptr);

    manager.removeAllExcept({"kept.ExportJson", "absent.ExportJson"});
    EXPECT_FALSE(manager.isLoaded("dropped"));
    // Changed on disk: only what is read again can tell.
    folder.write("kept.ExportJson", "{");
    // An unclosed brace cannot be parsed, so a second reading shows up as an error that names the
    // file.
    folder.write("dropped.ExportJson", "{");
    ErrorRecorder errors;
    EXPECT_EQ(load({"kept.ExportJson", "dropped.ExportJson", "absent.ExportJson"}), 3);
    // The same pointer as before: the rig was neither dropped nor built anew.
    EXPECT_EQ(manager.getArmatureData("kept"), kept);
    EXPECT_FALSE(errors.contains("kept.ExportJson"));
    EXPECT_EQ(manager.getArmatureData("dropped"), nullptr);
    EXPECT_TRUE(errors.contains("dropped.ExportJson"));
    // What could not be read is tried again, and says so again.
    EXPECT_TRUE(errors.contains("absent.ExportJson"));
}

TEST_F(ArmatureKeepingTest, ARigKeptWithoutItsPictureLoadsThePictureAgain) {
    ASSERT_EQ(load({"kept.ExportJson"}), 1);
    const std::string picture = manager.getArmatureData("kept")->picture;
    ASSERT_TRUE(TextureCache::instance().contains(picture));
    manager.removeAllExcept({"kept.ExportJson"});
    // The rig stays with the manager while its picture leaves the cache, so the second load must
    // not stop at finding the rig.
    TextureCache::instance().purgeUnused();
    ASSERT_FALSE(TextureCache::instance().contains(picture));

    EXPECT_EQ(load({"kept.ExportJson"}), 1);
    EXPECT_TRUE(TextureCache::instance().contains(picture));
}

}  // namespace
}  // namespace engine
