#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/Files.h"
#include "support/Arena.h"
#include "tutorial/SpeechPanel.h"

namespace zeko {
namespace {

using speech::Side;

class SpeechPanelTest : public Arena {
protected:
    /// Replaces one built file for this test alone. The fight's resource folder links to the built folders, which are
    /// left as they are.
    static void standInFile(const std::string& path, const std::string& bytes) {
        namespace fs = std::filesystem;
        const fs::path file = Files::fullPath(path);
        const fs::path folder = file.parent_path();
        if (fs::is_symlink(folder)) {
            const fs::path built = fs::read_symlink(folder);
            fs::remove(folder);
            fs::create_directories(folder);
            for (const fs::path& entry : fs::directory_iterator(built))
                fs::create_symlink(entry, folder / entry.filename());
        }
        fs::remove(file);
        std::ofstream(file, std::ios::binary) << bytes;
    }
};

// The left panel is placed by the anchor that its layout gives it; the right one by its bottom right corner.
TEST_F(SpeechPanelTest, TheLeftPanelKeepsTheAnchorOfItsLayout) {
    constexpr const char* kLeft = "scene/leftDialogueLayer.csb";
    std::stringstream built;
    built << std::ifstream("build/res/" + std::string(kLeft)).rdbuf();
    std::string layout = built.str();
    ASSERT_EQ(layout.rfind(R"({"kind": "panel", )", 0), 0u);
    layout.insert(1, R"("anchor": [0.25, 0.5], )");
    standInFile(kLeft, layout);

    EXPECT_EQ(speech::createPanel(Side::Left, "", "")->getAnchorPoint(), Vec2(0.25f, 0.5f));
    EXPECT_EQ(speech::createPanel(Side::Right, "", "")->getAnchorPoint(), Vec2(1, 0));
    const Node* tip = speech::showTip(scene, Side::Left, "", "", "", {10, 0});
    EXPECT_EQ(tip->getAnchorPoint(), Vec2(0.25f, 0.5f));
    EXPECT_EQ(tip->getPosition(), Vec2(10, 360));
}

}  // namespace
}  // namespace zeko
