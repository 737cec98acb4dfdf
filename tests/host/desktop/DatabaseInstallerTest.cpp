/*
 * Runs installDatabases() from one temporary folder, set as the resource folder, into another, set
 * as the writable path, through a failed install, a first install and an update.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "host/desktop/DatabaseInstaller.h"
#include "support/TempDir.h"

namespace zeko::desktop {
namespace {

using engine::Files;

TEST(DatabaseInstaller, UpdatesTheGameDataButNeverTheSave) {
    const TempDir package;
    const TempDir home;
    const std::string saves = home.path() + "/saves/";
    Files::setResourceFolder(package.path());
    Files::setWritablePath(saves);

    engine::ErrorRecorder errors;
    package.write("jbd", "rules");
    // With only jbd packaged the install must fail, name jd and leave no jd behind.
    EXPECT_FALSE(installDatabases());
    EXPECT_TRUE(errors.contains("jd"));
    EXPECT_FALSE(Files::exists(saves + "jd"));

    package.write("jd", "new game");
    // A journal without its jd must not survive beside a fresh one.
    home.write("saves/jd-journal", "of a deleted save");
    ASSERT_TRUE(installDatabases());
    EXPECT_EQ(Files::read(saves + "jd"), "new game");
    EXPECT_FALSE(Files::exists(saves + "jd-journal"));

    package.write("jbd", "RULES");
    // Now jd exists, so it and its journal stay while jbd is replaced.
    home.write("saves/jd", "progress");
    home.write("saves/jd-journal", "of a crash");
    ASSERT_TRUE(installDatabases());
    EXPECT_EQ(Files::read(saves + "jbd"), "RULES");
    EXPECT_EQ(Files::read(saves + "jd"), "progress");
    EXPECT_TRUE(Files::exists(saves + "jd-journal"));
}

}  // namespace
}  // namespace zeko::desktop
