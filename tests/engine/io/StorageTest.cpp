/*
 * Checks that stored settings and files survive being closed, damaged or blocked. The fixture
 * makes one temporary folder both the resource folder and the writable path, so a test can plant a
 * file and have the engine find it. Failures are judged by the returned value and by the file name
 * in the recorded errors.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/AssetIndex.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefault.h"
#include "support/TempDir.h"

namespace engine {
namespace {

class StorageTest : public testing::Test {
protected:
    StorageTest() {
        Files::setResourceFolder(folder.path());
        Files::setWritablePath(folder.path());
    }
    // The defaults are a singleton that outlives the test. The destructor body runs before the
    // members go, so they are closed while their folder still exists.
    ~StorageTest() override { defaults.close(); }

    TempDir folder;
    UserDefault& defaults = *UserDefault::getInstance();
    ErrorRecorder errors;
};

TEST_F(StorageTest, DefaultsPersistWithoutAFlush) {
    defaults.setInt("int", -7);
    defaults.setFloat("float", 0.1f);
    defaults.setBool("bool", true);
    defaults.setString("text", "灵炙\n\"");
    defaults.close();
    EXPECT_EQ(defaults.getInt("int"), -7);
    EXPECT_EQ(defaults.getFloat("float"), 0.1f);
    EXPECT_TRUE(defaults.getBool("bool"));
    EXPECT_EQ(defaults.getString("text"), "灵炙\n\"");
    EXPECT_EQ(defaults.getInt("absent"), 0);
}

TEST_F(StorageTest, DamagedDefaultsAreReportedAndKept) {
    folder.write("defaults.json", R"({"stage": "1)");
    defaults.setInt("fresh", 1);
    defaults.close();
    EXPECT_TRUE(errors.contains("defaults.json"));
    EXPECT_EQ(Files::read("defaults.json.damaged"), R"({"stage": "1)");
    EXPECT_EQ(defaults.getInt("fresh"), 1);
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFile) {
    const std::string path = folder.write("save", "old");
    // Makes save.tmp a folder with something in it, so no file can be opened under that name or
    // renamed onto it.
    folder.write("save.tmp/in-the-way", "");
    EXPECT_FALSE(Files::writeAtomically(path, "new"));
    EXPECT_TRUE(errors.contains(path));
    EXPECT_EQ(Files::read(path), "old");
}

TEST_F(StorageTest, AnAssetHasOnePathAndAMissingOrMalformedOneIsNamed) {
    folder.write("audio/x", "sound");
    // Valid JSON, but of the wrong shape for a lookup.
    folder.write("index.json", R"({"frames": 3})");
    EXPECT_EQ(Files::read("res/audio/x"), "sound");
    EXPECT_FALSE(Files::read("audio/y"));
    EXPECT_EQ(AssetIndex::findSheet("any.png"), nullptr);
    EXPECT_TRUE(errors.contains("audio/y") && errors.contains("index.json"));
}

}  // namespace
}  // namespace engine
