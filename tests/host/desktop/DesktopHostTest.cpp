/*
 * Checks what the desktop host settles before a game can run: its options, its save folder and its
 * window. Refusals are read from an exit status or a null result, with an ErrorRecorder catching
 * the message.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/SdlView.h"
#include "host/desktop/Options.h"
#include "host/desktop/SaveFolder.h"
#include "support/TempDir.h"

namespace zeko::desktop {
namespace {

// Puts a program name first, since argv[0] is not an option.
auto parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "zeko2");
    return parseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(DesktopHostTest, ReadsOptionsAndRefusesBadOnes) {
    const auto options = std::get<Options>(parse({"--size", "800x600", "--fullscreen", "--user-dir", "saves"}));
    EXPECT_EQ(options.size.width, 800);
    EXPECT_EQ(options.size.height, 600);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.userDir, "saves");

    // std::get throws if the parser returned Options instead, so a wrongly accepted argument fails
    // the test too.
    EXPECT_EQ(std::get<ExitStatus>(parse({"--version"})).code, 0);
    EXPECT_NE(std::get<ExitStatus>(parse({"--cheat"})).code, 0);
    for (const char* size : {"800", "800x", "0x0", "800x600x2", "-800x600", "99999x600"}) {
        EXPECT_NE(std::get<ExitStatus>(parse({"--size", size})).code, 0) << size;
    }
}

TEST(DesktopHostTest, SavesGoToTheXdgDataFolder) {
    setenv("HOME", "/home/ling", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultUserDir(), "/data/zeko2");
    // A relative XDG_DATA_HOME is passed over, and the path is built from HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(defaultUserDir(), "/home/ling/.local/share/zeko2");
}

TEST(DesktopHostTest, ASaveFolderHasOneOwnerAtATime) {
    const TempDir dir;
    const std::string path = dir.path() + "/new/saves";
    engine::ErrorRecorder errors;
    auto first = SaveFolder::claim(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SaveFolder::claim(path), nullptr);
    EXPECT_TRUE(errors.contains("already running"));
    // Destroying the owner gives up the claim, so the same path can be claimed again.
    first.reset();
    EXPECT_NE(SaveFolder::claim(path), nullptr);

    EXPECT_EQ(SaveFolder::claim(dir.write("file", "")), nullptr);
    EXPECT_TRUE(errors.contains("Cannot write"));
}

TEST(DesktopHostTest, NoDisplayIsOneErrorAndNotAnInvisibleGame) {
    // Without DISPLAY the x11 driver cannot start, and SDL must not fall through to offscreen,
    // which would run unseen.
    setenv("SDL_VIDEODRIVER", "x11,offscreen", 1);
    unsetenv("DISPLAY");
    engine::ErrorRecorder errors;
    EXPECT_EQ(engine::SdlView::open({}), nullptr);
    EXPECT_EQ(errors.take().size(), 1u);
}

}  // namespace
}  // namespace zeko::desktop
