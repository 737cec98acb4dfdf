/*
 * Checks text labels from measuring to pixels: how text breaks into lines, and what bitmap fonts,
 * fixed-cell digit sheets and TrueType fonts put on the screen. A test makes a label on a font,
 * then either reads its size or draws it on a canvas and samples the result. The fixture provides
 * a temporary folder, a few ready font files and the texture cache. Tests that need other fonts
 * write them to that folder before asking for them by name.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/render/Label.h"
#include "support/AssetFiles.h"
#include "support/Canvas.h"

namespace engine {
namespace {

TEST_F(AssetLoadingTest, LabelsWrapByTheRulesOfTheirScript) {
    struct Case {
        std::string text;
        // Zero sets no limit, so that only the line breaks in the text itself count.
        float maxWidth;
        Size wanted;
    };
    const Case cases[] = {
        {"", 0, {0, 0}},
        {"ab\n\nabc", 0, {30, 60}},
        {"灵寒灵寒灵", 30, {30, 40}},
        {"灵寒灵，寒", 30, {30, 40}},  // A comma takes the character before it along to the next line.
        {"灵寒灵，", 30, {20, 40}},
        {"ab abc", 50, {30, 40}},
        {"abcdabcd", 30, {30, 60}},
        {"ab", 5, {10, 40}},
        {std::string("灵寒").substr(0, 5), 0, {10, 20}},
    };
    for (const auto& [text, maxWidth, wanted] : cases) {
        Label* label = Label::create(Font::bitmap("font.fnt"), text);
        label->setDimensions({maxWidth, 0});
        EXPECT_EQ(label->getTextSize(), wanted) << text;
    }
}

TEST_F(AssetLoadingTest, LabelsAlignTintAndCastShadows) {
    Canvas canvas;
    Label* label = Label::create(Font::bitmap("font.fnt"), "a");
    label->setAnchorPoint({});
    label->setDimensions({100, 100});
    label->setAlignment(HAlign::Right, VAlign::Center);
    label->setColor(colors::kRed);
    label->setShadow(colors::kBlue, {0, -20});
    canvas.draw(label);
    // The one glyph advances 10, so right alignment starts it at 100 - 10 = 90, and centring puts
    // the 20 high line between rows 40 and 60. Its ink begins one pixel in and two rows down,
    // which makes (91, 57) its top left pixel. The shadow repeats that pixel 20 rows lower, at 37.
    EXPECT_THAT(canvas.at(91, 57), IsRgb(255, 0, 0));
    EXPECT_THAT(canvas.at(90, 57), IsRgb(0, 0, 0));
    EXPECT_THAT(canvas.at(91, 58), IsRgb(0, 0, 0));
    EXPECT_THAT(canvas.at(91, 37), IsRgb(0, 0, 255));

    Font* digits = Font::atlas("page.png", {4, 4}, '0');
    EXPECT_EQ(Label::create(digits, "107")->getContentSize(), Size(12, 4));
    // '5' is five cells after '0'. With four cells to a row that is the second column of the
    // second row, and a cell of 4 points spans 8 texels.
    EXPECT_EQ(digits->getPicture('5').texels, Rect(8, 8, 8, 8));
}

TEST_F(AssetLoadingTest, AFontPageThatComesCutUpDrawsAsTheWholePageDoes) {
    // One glyph of colours over a soft edge, and one white through and through, which the backend holds in one channel.
    for (const bool white : {false, true}) {
        Image page(40, 20);
        for (int y = 0; y < 14; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Alpha rises by 40 a texel from the nearest side, from 40 at the rim to 4 * 40 =
                // 160 in the middle, so no texel of either glyph is fully solid.
                const auto alpha = static_cast<uint8_t>(std::min(255, 40 * std::min({x + 1, y + 1, 8 - x, 14 - y})));
                page.row(y + 2)[x + 2] = white ? Color4(255, 255, 255, alpha) : Color4(250, 60 + 10 * y, 20, alpha);
                page.row(y + 3)[x + 20] = {255, 255, 255, static_cast<uint8_t>(alpha / 2 + 1)};
            }
        }
        // These must stay equal to the x, y, width and height of the two char lines below, or the
        // cut glyphs would not be the ones that the whole page shows.
        const std::vector<Rect> boxes{{2, 2, 8, 14}, {20, 3, 8, 14}};
        const std::string name = white ? "white" : "tinted";
        page.savePng(dir.path() + "/" + name + ".png");
        const auto fontFile = [&](const std::string& file) {
            return fmt::format(
                "common lineHeight=40 base=30\npage id=0 file=\"{}.png\"\nchars count=2\n"
                "char id=97 x=2 y=2 width=8 height=14 xoffset=1 yoffset=2 xadvance=20 page=0\n"
                "char id=98 x=20 y=3 width=8 height=14 xoffset=1 yoffset=2 xadvance=20 page=0\n",
                file);
        };
        dir.write(name + "-whole.fnt", fontFile(name));
        // The same page lies beside the glyph file under the cut font's name; the check after the
        // drawing expects that it never entered the texture cache.
        dir.write(name + "-cut.png", *Files::read(dir.path() + "/" + name + ".png"));
        dir.write(name + "-cut.glyphs", glyphFileOf(page, boxes, white));
        dir.write(name + "-cut.fnt", fontFile(name + "-cut"));

        // At sundry fractions of a pixel, so that the edges of the glyphs are sampled between texels.
        std::vector<Color4> pixels[2];
        for (const bool cut : {false, true}) {
            Canvas canvas({64, 96});
            RefPtr<Node> root = make<Node>();
            for (int row = 0; row < 4; ++row) {
                Label* label = Label::create(Font::bitmap(name + (cut ? "-cut.fnt" : "-whole.fnt")), "abba");
                label->setAnchorPoint({});
                label->setScale(0.75f);
                label->setPosition({1.1f + 0.27f * row, 2.4f + 23.13f * row});
                root->addChild(label);
            }
            canvas.draw(root);
            if (cut) {
                // A purge lets go of the glyph pages, and the glyphs drawn next go on fresh ones.
                const RefPtr<Texture> page = Font::bitmap(name + "-cut.fnt")->getPicture('a').texture;
                textures.purgeUnused();
                // The local pointer keeps the page alive to be counted; a count of 1 means that
                // nothing else holds it any more.
                EXPECT_EQ(page->getReferenceCount(), 1) << name;
                canvas.draw(root);
            }
            for (int y = 0; y < 96; ++y) {
                for (int x = 0; x < 64; ++x) pixels[cut].push_back(canvas.at(x, y));
            }
            EXPECT_EQ(canvas.stats().drawCalls, 1) << name;
        }
        EXPECT_FALSE(textures.contains(name + "-cut.png")) << name;
        // Compared exactly, without a tolerance: a glyph cut out of its page must be sampled to
        // the same values, soft edges included.
        EXPECT_EQ(pixels[0], pixels[1]) << name;
        // Two blank pictures would be equal too, so some pixels must really have been drawn.
        EXPECT_GT(std::ranges::count_if(pixels[1], [](Color4 pixel) { return pixel.a > 0; }), 100) << name;
    }

    // A damaged file of glyphs is named, and its glyphs are not drawn.
    using namespace std::string_literals;
    const std::string oneGlyph = glyphFileOf(Image(16, 16, colors::kWhite), {{0, 0, 16, 16}}, false);
    const std::string damaged[] = {
        "GLYPHS1\n\xff\xff",
        std::string(oneGlyph).replace(8, 4, "\xff\xff\xff\xff"),   // more glyphs than the font has
        std::string(oneGlyph).replace(28, 4, "\xff\xff\xff\x7f"),  // data beyond the end
        std::string(oneGlyph).replace(16, 2, "\x01\0"),            // none at the glyph's place
        oneGlyph.substr(0, oneGlyph.size() - 1),                   // cut short
    };
    int number = 0;
    for (const std::string& bytes : damaged) {
        const std::string name = fmt::format("damaged{}", ++number);
        dir.write(name + ".glyphs", bytes);
        // Only the page name changes, eight characters of it, which leads the font to the damaged
        // glyph file of the same stem. A name of its own for each case ties the error to that
        // case.
        dir.write(name + ".fnt", fontOf(U"a").replace(fontOf(U"a").find("page.png"), 8, name + ".png"));
        ErrorRecorder errors;
        Canvas canvas;
        canvas.draw(Label::create(Font::bitmap(name + ".fnt"), "a"));
        EXPECT_TRUE(errors.contains(name + ".glyphs")) << name;
        EXPECT_EQ(canvas.stats().drawCalls, 0) << name;
    }
}

TEST_F(AssetLoadingTest, TrueTypeDrawsChineseInsideItsOutline) {
    Canvas canvas;
    Label* label = Label::create(Font::trueType("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 100), "十");
    label->setPosition({128, 128});
    label->setOutline(colors::kRed, 6);
    // The width is the glyph's advance alone; the outline of 6 on each side adds nothing to it.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 100);
    canvas.draw(label);

    std::string crossed;
    // Row 100 is 28 below the middle of the character, clear of its horizontal bar, so the scan
    // crosses just the upright stroke.
    for (int x = 0; x < 256; ++x) {
        const Color4 pixel = canvas.at(x, 100);
        // Green is asked first because white is strong in red as well. Blended edge pixels fall to
        // one side or the other, so they add no kind of their own.
        const char kind = pixel.g > 128 ? 'w' : pixel.r > 128 ? 'r' : '.';
        // A run of equal pixels is noted once, which leaves the order of the colours and drops
        // their widths.
        if (!crossed.ends_with(kind)) crossed += kind;
    }
    EXPECT_EQ(crossed, ".rwr.");
    EXPECT_EQ(canvas.stats().drawCalls, 1);
}

TEST_F(AssetLoadingTest, MarksThatOnlySteerTheirNeighboursTakeNoRoom) {
    // A name from outside: the font has no emoji, so each shows as one missing-glyph box, and nothing more.
    Font* font = Font::trueType("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 20);
    const auto width = [font](const std::string& text) { return Label::create(font, text)->getContentSize().width; };
    // Taken as a difference, so that the width of the character before it cancels out.
    const float box = width("灵😀") - width("灵");
    EXPECT_GT(box, 0);
    EXPECT_FLOAT_EQ(width("灵\u00AD寒"), width("灵寒"));
    // The heart is measured against itself, not against a box, so this holds whether or not the
    // font has a heart.
    EXPECT_FLOAT_EQ(width("灵❤\uFE0F"), width("灵❤"));
    EXPECT_FLOAT_EQ(width("灵👍🏽"), width("灵") + box);
    // Three people and two joiners: each person takes a box and the joiners take nothing. In the
    // same way the skin tone above adds no second box.
    EXPECT_FLOAT_EQ(width("灵👨\u200D👩\u200D👧"), width("灵") + 3 * box);
}

}  // namespace
}  // namespace engine
