/*
 * Plays a story as vertical text that types itself, with clouds passing in front. The constructor
 * lays out the scene, places the whole title at once and types the first story character; from
 * then on each character's own action advances textPos_ and starts the next. The text runs from
 * the right edge leftwards, and the paper is widened whenever a new column would come too close to
 * its left edge. The clouds keep their number because each one orders its successor as it leaves.
 */
#include "app/StoryScene.h"

#include "app/CommonUtil.h"
#include "app/LoadingScene.h"
#include "app/MusicManager.h"
#include "app/SaveUpgrade.h"
#include "data/DBManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Widgets.h"

namespace zeko {
namespace {

constexpr int kCloudCount = 5;
constexpr int kCharactersPerColumn = 11;
constexpr float kMargin = 50;

/// Marks that run along a line of text, and so turn a quarter when the line runs down a column: an ellipsis stands as
/// dots one under the other, a dash runs down, and brackets open towards what they hold.
bool turnsInColumns(char32_t character) {
    constexpr std::u32string_view kTurned = U"…‥—―～（）《》〈〉「」『』【】〔〕()";
    return kTurned.find(character) != std::u32string_view::npos;
}

}  // namespace

Scene* StoryScene::createScene(StoryType storyType) {
    return CommonUtil::createSceneOf(make<StoryScene>(storyType));
}

StoryScene::StoryScene(StoryType storyType)
    : storyType_(storyType),
      // Typed a character at a time, whatever its length in bytes: cut every three bytes, a story with one mark of two
      // bytes, such as the title's middle dot, would be garbled from there on.
      story_(utf8::decode(CommonUtil::GetTextValue(storyType == kOpening ? "storyText2" : "storyText3"))) {
    const float spacing = CommonUtil::getScreenBorderSpacing();
    Node* root = ui::loadLayout("scene/storyScene.csb");
    addChild(root);

    ui::Widget* background = ui::child(root, "imgBg");
    background->setPositionX(background->getPositionX() + spacing);
    background->setScaleX(CommonUtil::getlongScreenScaleValue());

    textScrollView_ = ui::child<ui::ScrollView>(root, "textScrollView");
    textScrollView_->setContentSize(CommonUtil::getVisibleSize());
    textScrollView_->setInnerContainerSize(CommonUtil::getVisibleSize());

    if (ui::Widget* back = ui::find(root, "btBack")) {
        back->setPositionX(back->getPositionX() + 2 * spacing);
        onTap(back, [this] { releasedScene(); });
    }
    for (int i = 0; i < kCloudCount; ++i) addCloud(true);
    showTitle();
    showStory();
    DBManager::getInstance()->checkIsOpenKTPlay();
}

void StoryScene::onEnter() {
    KZBaseLayer::onEnter();
    keepMapMusicPlaying();
}

Node* StoryScene::addCharacter(char32_t character, float x, int index) {
    constexpr int kTextZ = 1001;
    constexpr int kTopRowY = 530;
    constexpr int kRowHeight = 42;
    auto* label = ui::TextBMFont::create(utf8::encode(character), "fonts/zekoNormalText.fnt");
    label->setScale(1.35f);
    // The row comes from the index alone: index 0 stands at 530, index 10 at 110, and index 11 is
    // back at 530. The caller must therefore pass an x that moves on after every 11 characters.
    label->setPosition({x, kTopRowY - index % kCharactersPerColumn * kRowHeight});
    if (turnsInColumns(character)) label->setRotation(90);
    textScrollView_->addChild(label, kTextZ);
    return label;
}

void StoryScene::showTitle() {
    constexpr Color3 kGold{242, 220, 124};
    const float x = textScrollView_->getInnerContainerSize().width - kMargin;
    int index = 0;
    for (const char32_t character : utf8::decode(CommonUtil::GetTextValue("storyText1"))) {
        addCharacter(character, x, index++)->setColor(kGold);
    }
}

void StoryScene::showStory() {
    constexpr int kFirstColumnInset = 110;
    constexpr int kColumnWidth = 48;
    if (textPos_ >= std::ssize(story_)) return;
    // The integer division keeps 11 characters in a column: positions 0 to 10 get an inset of 110,
    // position 11 gets 158.
    const auto inset = static_cast<float>(kFirstColumnInset + textPos_ / kCharactersPerColumn * kColumnWidth);
    // One widening is enough, since it adds 50 and a column takes only 48. On a paper 960 wide,
    // column 17 has an inset of 926 and leaves 34; widened to 1010, it leaves 84.
    if (textScrollView_->getInnerContainerSize().width - inset < kMargin) widenPaper();

    Node* label = addCharacter(story_[textPos_], textScrollView_->getInnerContainerSize().width - inset, textPos_);
    label->setScaleY(0.01f);
    const auto typeNext = [this] {
        ++textPos_;
        showStory();
    };
    // The next character starts after 0.05 seconds, when this one's bounce is only beginning, so
    // the typing doesn't wait for the bounce. The bounce ends at scale 1, which leaves the story
    // smaller than the title at 1.35.
    label->runAction(act::sequence(act::after(0.05f, typeNext), act::ease(Ease::BounceOut, act::scaleTo(0.1f, 1))));
}

void StoryScene::widenPaper() {
    const Vec2 position = textScrollView_->getInnerContainerPosition();
    const Size size = textScrollView_->getInnerContainerSize();
    textScrollView_->setInnerContainerSize({size.width + kMargin, size.height});
    // Moving the container left by 50 and its characters right by 50 cancels out on screen, so
    // nothing jumps. The characters also keep their distance from the right edge, from which
    // showStory measures the next column.
    textScrollView_->setInnerContainerPosition(position - Vec2(kMargin, 0));
    textScrollView_->scrollToLeft(2, true);
    for (const auto& character : textScrollView_->getInnerContainer()->getChildren()) {
        character->setPositionX(character->getPositionX() + kMargin);
    }
}

void StoryScene::addCloud(bool initial) {
    constexpr int kCloudZ = 1002;
    constexpr int kSkyBottom = 68;
    constexpr float kSkyHeight = 512;
    const auto roll = [](int low, int high) { return static_cast<float>(CommonUtil::getRand(low, high)); };
    const float screenWidth = CommonUtil::getVisibleSize().width;

    auto* cloud = ui::ImageView::create();
    cloud->setScale(roll(5, 10) / 10);
    // Multiplying before dividing keeps the integer steps: a roll of 1 gives 25 and a roll of 5
    // gives 127, so a cloud is at most half opaque.
    cloud->setOpacity(CommonUtil::getRand(1, 5) * 255 / 10);
    cloud->loadTexture(fmt::format("ui/imgStageCloud{}.png", CommonUtil::getRand(0, 6)));
    cloud->setAnchorPoint({0.5f, 0});

    const Size size = cloud->getContentSize();
    // The first clouds are spread over fifths of the screen; later ones start wholly beyond the
    // right edge.
    const float x = initial ? roll(1, 5) * (screenWidth / 5) : screenWidth + size.width;
    const int y = CommonUtil::getRand(0, static_cast<int>(kSkyHeight - size.height)) + kSkyBottom;
    cloud->setPosition({x, y});
    // The time shrinks with the starting x, so that a cloud starting midway doesn't crawl. With a
    // screen of 960 and a cloud of 200, a roll of 30 from x 480 lasts about 12 seconds, against
    // the full 30 from x 1160.
    cloud->runAction(act::sequence(act::moveTo(roll(30, 40) * x / (screenWidth + size.width), {-size.width, y}),
                                   act::call([this] { Scheduler::post(keepAlive(this, [this] { addCloud(false); })); }),
                                   act::removeSelf()));
    addChild(cloud, kCloudZ);
}

void StoryScene::releasedScene() {
    constexpr int kTutorialStage = -1;
    // The type is tested first, so leaving_ is set only for the opening story, and a second tap
    // finds it set and does nothing.
    if (storyType_ != kOpening || std::exchange(leaving_, true)) return;
    SaveUpgrade::grantStartingEquipment();
    flushThen([] { LoadingScene::enterFight(kTutorialStage, GameModeTeach); });
}

}  // namespace zeko
