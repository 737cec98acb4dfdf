/*
 * Follows pictures, sheets, fonts and particle files from disk through the caches to the screen. A
 * sheet's frames share the texture of its page, so several tests compare texture identity, or drop
 * references and purge to see what stays. Asynchronous loads finish in two steps, first on the
 * worker and then in the scheduler's posted tasks, and the tests drive both by hand. Broken files
 * must give a false result and an error with their name.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Worker.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "support/AssetFiles.h"
#include "support/Canvas.h"

namespace engine {
namespace {

TEST_F(AssetLoadingTest, OneNameFindsFramesAndFilesAndAPurgeSparesThoseInUse) {
    RefPtr<Sprite> coin = Sprite::create("ui/coin.png");
    EXPECT_EQ(coin->getContentSize(), Size(6, 4));
    EXPECT_EQ(Sprite::create("res/page.png")->getContentSize(), Size(16, 8));
    // Lets go of the temporary page sprite above, so that coin alone keeps the picture in use.
    Ref::drainAutoreleasePool();

    textures.purgeUnused();
    EXPECT_TRUE(textures.contains("page.png"));
    coin.reset();
    textures.purgeUnused();
    EXPECT_FALSE(textures.contains("page.png"));
    // The picture has just been purged, so the frame's name must still lead back to its sheet.
    EXPECT_NE(SpriteFrameCache::instance().get("ui/coin.png"), nullptr);

    // Held for later, the picture keeps its frames, and its sheet need not be read again.
    const RefPtr<Texture> held = textures.load("page.png");
    // With the sheet emptied on disk, the frame can be found below only if the cache kept it.
    dir.write("sheet.plist", "");
    textures.purgeUnused();
    EXPECT_NE(SpriteFrameCache::instance().get("ui/coin.png"), nullptr);
}

TEST_F(AssetLoadingTest, ASheetMayShareItsPageAndHoldPicturesOfAnotherDensity) {
    std::string dense = sheetWithFrameAt(8);
    dense.replace(dense.find("ui/coin.png"), 11, "ui/gem.png");
    // Inserted before the first x key, so that the density belongs to the same dictionary as the
    // frame's position.
    dense.replace(dense.find("<key>x</key>"), 0, "<key>density</key><real>4</real>");
    dir.write("dense.plist", dense);
    ASSERT_TRUE(SpriteFrameCache::instance().addSheet("dense.plist"));
    EXPECT_EQ(SpriteFrameCache::getSheetPicture("dense.plist"), "page.png");

    SpriteFrame* gem = SpriteFrameCache::instance().get("ui/gem.png");
    SpriteFrame* coin = SpriteFrameCache::instance().get("ui/coin.png");
    EXPECT_EQ(&gem->getTexture(), &coin->getTexture());
    // The same texels count for less at a higher density: 12 by 8 of them are 3 by 2 points at
    // density 4, and 6 by 4 for coin at density 2.
    EXPECT_EQ(gem->getSize(), Size(3, 2));
    EXPECT_EQ(gem->getTrimmedRect(), Rect(0.5f, 0, 2, 2));
    // The point lies one unit in from the left and the lower edge of the trimmed rectangle, which
    // is four texels at density 4. The frame starts at x = 8, so the result is 8 + 4 = 12, and 4
    // down the page.
    EXPECT_EQ(gem->texelAt({1.5f, 1}), Vec2(12, 4));
    EXPECT_EQ(coin->getSize(), Size(6, 4));
}

TEST_F(AssetLoadingTest, EveryAsynchronousRequestIsAnsweredOnceAndNeverInline) {
    Canvas canvas;
    ErrorRecorder errors;
    // A PNG's signature and header chunk fill the first 33 bytes. Damage from byte 45 on leaves
    // the size readable, so the fault shows only when the picture is decoded.
    dir.write("damaged.png", std::string(png).replace(45, 8, "garbage!"));
    std::vector<Texture*> answers;
    const auto request = [&](const char* path) {
        const size_t before = answers.size();
        textures.loadAsync(path, [&](Texture* texture) { answers.push_back(texture); });
        // The callback must not have run inside loadAsync, not even for a picture that is already
        // in the cache.
        EXPECT_EQ(answers.size(), before);
    };
    // Two spellings of one picture, which must both be answered with the same texture, and two
    // that fail and must be answered with null.
    for (const char* path : {"page.png", "res/page.png", "absent.png", "damaged.png"}) request(path);
    Worker::waitForAll();
    Scheduler::runPosted();
    // The page is loaded by now, so no worker is waited for, yet the answer still comes through
    // the posted tasks.
    request("page.png");
    Scheduler::runPosted();

    Texture* page = textures.load("page.png");
    EXPECT_THAT(answers, testing::ElementsAre(page, page, nullptr, nullptr, page));
    EXPECT_NE(page->getDeviceTexture(), nullptr);
    EXPECT_TRUE(errors.contains("absent.png") && errors.contains("damaged.png"));
}

TEST_F(AssetLoadingTest, TheLoaderDecodesTheLargestPicturesFirstAndOnlySoFarAheadOfTheBackend) {
    Canvas canvas;
    // 1 kB, 4 MB, 8 MB, 16 MB and 4 MB once decoded, asked for in this order.
    const struct {
        const char* path;
        int width, height;
    } pictures[] = {{"small.png", 16, 16},
                    {"square.png", 1024, 1024},
                    {"wide.png", 2048, 1024},
                    {"big.png", 2048, 2048},
                    {"other.png", 1024, 1024}};
    std::vector<std::string> answered;
    for (const auto& picture : pictures) {
        Image(picture.width, picture.height, colors::kWhite).savePng(dir.path() + "/" + picture.path);
        textures.loadAsync(picture.path, [&, path = std::string(picture.path)](Texture* texture) {
            EXPECT_NE(texture->getDeviceTexture(), nullptr) << path;
            answered.push_back(path);
        });
    }
    std::vector<std::vector<std::string>> rounds;
    // A round waits for the worker and then runs what it posted, so the round in which a picture
    // is answered shows how long it was held back. The limit of five rounds makes a lost answer
    // fail the comparison instead of looping forever.
    while (answered.size() < std::size(pictures) && rounds.size() < std::size(pictures)) {
        const size_t before = answered.size();
        Worker::waitForAll();
        Scheduler::runPosted();
        // Only the answers that this round added.
        rounds.emplace_back(answered.begin() + static_cast<std::ptrdiff_t>(before), answered.end());
    }
    // The first three are with the loader at once; the largest waits until they are with the backend, and the last
    // until it is.
    EXPECT_EQ(rounds, (std::vector<std::vector<std::string>>{
                          {"small.png", "square.png", "wide.png"}, {"big.png"}, {"other.png"}}));
}

TEST_F(AssetLoadingTest, MalformedFilesGiveAnErrorThatNamesThem) {
    using Loader = std::function<bool(const std::string&)>;
    // The sprite is used without a null check because it is made even when its picture cannot be
    // read; its missing frame is what tells of the failure.
    const Loader picture = [](auto& path) { return Sprite::create(path)->getFrame(); };
    // The bytes are handed over directly, and the path serves as the name that the error must
    // mention.
    const Loader download = [](auto& path) { return TextureCache::createFromBytes(*Files::read(path), path); };
    const Loader sheet = [](auto& path) { return SpriteFrameCache::instance().addSheet(path); };
    const Loader bitmapFont = [](auto& path) { return Font::bitmap(path); };
    const Loader trueType = [](auto& path) { return Font::trueType(path, 20); };
    const Loader particles = [](auto& path) { return ParticleSystem::create(path); };
    const std::string font = fontOf(U"ab");
    using namespace std::string_literals;

    // The cases range from an empty or cut file to well-formed ones with missing or impossible
    // values. Bytes 16 to 19 of a PNG hold its width, so the replaced one claims 2147483647
    // pixels. The s suffix keeps the bytes after an embedded zero, where a plain literal would
    // end. One sheet places its frame at 25, too far right for the page to hold it.
    const std::pair<Loader, std::string> cases[] = {
        {picture, ""},
        {picture, png.substr(0, png.size() / 2)},
        {download, "<html>Not found</html>"},
        {download, std::string(png).replace(16, 4, "\x7f\xff\xff\xff")},
        {download, "\xff\xd8\xff\xc0\0\x11\x08\xff\xf0\xff\xf0\x03"s},
        {sheet, sheetWithFrameAt(0).substr(0, 150)},
        {sheet, sheetWithFrameAt(25)},
        {sheet, "<plist><dict><key>texture</key></dict></plist>"},
        {sheet, "<plist><array><real>nan</real></array></plist>"},
        {bitmapFont, font.substr(0, font.size() - 20)},
        {bitmapFont, font.substr(0, font.rfind("char id"))},
        {bitmapFont, png},
        {trueType, png},
        {particles, "<plist><dict/></plist>"},
        {particles, "<plist><dict><key>emitters</key><array><dict/></array></dict></plist>"},
    };
    int number = 0;
    for (const auto& [load, bytes] : cases) {
        // A fresh name for each case, so that neither a cache entry nor a message from an earlier
        // case can stand in for this one.
        const std::string name = fmt::format("bad{}.file", ++number);
        dir.write(name, bytes);
        ErrorRecorder errors;
        EXPECT_FALSE(load(name)) << name;
        EXPECT_TRUE(errors.contains(name)) << name;
    }
}

TEST_F(AssetLoadingTest, ALaterWindowDrawsWhatTheCachesKeptFromAnEarlierOne) {
    // As the next test of a run does: the caches outlive the first window and its graphics context.
    RefPtr<Node> root = make<Node>();
    Sprite* picture = Sprite::create("page.png");
    picture->setPosition({40, 40});
    root->addChild(picture);
    Label* bitmapText = Label::create(Font::bitmap("font.fnt"), "a");
    bitmapText->setPosition({200, 40});
    root->addChild(bitmapText);
    Label* trueTypeText = Label::create(Font::trueType("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 100), "十");
    trueTypeText->setPosition({128, 160});
    root->addChild(trueTypeText);

    // The canvas is made anew in each pass and destroyed at its end, while root keeps the same
    // nodes, and so their textures, for both.
    for (const int window : {1, 2}) {
        Canvas canvas;
        canvas.draw(root);
        EXPECT_THAT(canvas.at(40, 40), IsRgb(255, 255, 255)) << window;
        EXPECT_THAT(canvas.at(200, 45), IsRgb(255, 255, 255)) << window;
        int strokePixels = 0;
        // Row 130 is 30 below the label's centre, where the cross-shaped character has only its
        // upright stroke. A few bright pixels are therefore right; none would mean a missing
        // glyph, and 40 or more a filled block.
        for (int x = 0; x < 256; ++x) strokePixels += canvas.at(x, 130).g > 128;
        EXPECT_GT(strokePixels, 4) << window;
        EXPECT_LT(strokePixels, 40) << window;
    }
}

}  // namespace
}  // namespace engine
