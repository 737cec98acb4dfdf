/*
 * Builds the leaderboard screen from two lists and two entries of the player's own, handed in
 * complete, so switching between world and friends needs no new ranking data. The constructor
 * stores them, loads the layout and wires the two tabs. A tap goes through selectList to
 * resetRankListView, which redraws the player's own panel and the rows from the half that
 * showsFriends_ picks. Avatars come later, through a callback, and are laid over the placeholder.
 */
#include "menus/RankingScene.h"

#include "app/CommonUtil.h"
#include "data/DBManager.h"
#include "engine/core/Utf8.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Widgets.h"

namespace zeko {
namespace {

/// A text from outside, cut down to one short line.
std::string tidy(const std::string& text) {
    constexpr size_t kMostCharacters = 24;
    // The cut counts decoded characters, not bytes: a Chinese name of 30 characters keeps its
    // first 24, and none is split in the middle.
    std::u32string characters = utf8::decode(text).substr(0, kMostCharacters);
    // Line breaks and tabs lie below the space character, so they become spaces here.
    std::ranges::replace_if(
        characters, [](char32_t character) { return character < U' '; }, U' ');
    return utf8::encode(characters);
}

/// Covers the placeholder once the picture has arrived, across its width and without stretching it.
void downloadAvatar(ui::ImageView* icon, const std::string& url) {
    if (url.empty()) return;
    DBManager::getInstance()->getImgByHttpRequest(url, [icon = RefPtr(icon)](Texture* texture) {
        // Only this call still holds a picture whose row or screen has gone.
        if (icon->getReferenceCount() == 1 || !texture) return;
        Sprite* avatar = Sprite::create();
        avatar->setTexture(texture);
        avatar->setName("avatar");
        avatar->setPosition(icon->getContentSize().center());
        // One factor serves both axes: a picture 200 wide on an icon 80 wide is scaled by 0.4, and
        // its height follows.
        avatar->setScale(icon->getContentSize().width / avatar->getContentSize().width);
        icon->addChild(avatar);
    });
}

// Fills what a list row and the player's own panel have in common, so both layouts need children
// of these names.
void showPlayer(Node* row, const UserRankingData& player) {
    downloadAvatar(ui::child<ui::ImageView>(row, "imgIcon"), player.headerUrl);
    ui::child<ui::Text>(row, "nameText")->setString(tidy(player.nickname));
    ui::child<ui::Text>(row, "fightValueText")->setString("总战力 " + tidy(player.score));
}

void showPlace(Node* row, int index) {
    // The index counts from 0: first place asks for imgUI_top_00.png, while index 7 without a
    // picture is written out as 8.
    const std::string picture = fmt::format("ui/rankingScene/imgUI_top_0{}.png", index);
    // The host decides how many rows there are; past the drawn medals the place is written out.
    const bool drawn = SpriteFrameCache::instance().exists(picture);
    ui::child<ui::ImageView>(row, "imgRanking")->loadTexture(drawn ? picture : "");
    ui::child<ui::TextWidget>(row, "placeLabel")->setString(drawn ? "" : CommonUtil::int2string(index + 1));
}

Node* createRow(const UserRankingData& player, int index) {
    constexpr int kFemale = 2;
    Node* row = ui::loadLayout("scene/rankingItemLayer.csb");
    showPlayer(row, player);
    showPlace(row, index);
    // A gender other than 2, an unset one included, gets the second picture.
    ui::child<ui::ImageView>(row, "imgGender")
        ->loadTexture(player.gender == kFemale ? "ui/rankingScene/imgUI_gender_0.png"
                                               : "ui/rankingScene/imgUI_gender_1.png");
    return row;
}

}  // namespace

RankingScene* RankingScene::createScene(Node* from, std::vector<UserRankingData> worldList,
                                        std::vector<UserRankingData> friendList, UserRankingData selfWorld,
                                        UserRankingData selfFriend) {
    return make<RankingScene>(from, Rankings{.world = std::move(worldList),
                                             .friends = std::move(friendList),
                                             .selfWorld = std::move(selfWorld),
                                             .selfFriend = std::move(selfFriend)});
}

RankingScene::RankingScene(Node* from, Rankings rankings) : rankings_(std::move(rankings)) {
    setTag(tags::kMenuScreen);
    openOver(from);
    rootNode_ = loadScreen("scene/rankingScene.csb");
    initCornerCloseButton(rootNode_);
    onTap(rootNode_, "btWorldRanking", [this] { selectList(false); });
    onTap(rootNode_, "btFriendRanking", [this] { selectList(true); });
    // Called directly, because showsFriends_ starts as false and selectList(false) would return
    // without drawing.
    resetRankListView();
}

void RankingScene::selectList(bool friends) {
    // The exchange stores the new choice and returns the old one, so a tap on the open tab does
    // not rebuild the list.
    if (std::exchange(showsFriends_, friends) != friends) resetRankListView();
}

void RankingScene::resetRankListView() {
    resetSelfRank();
    ui::child(rootNode_, "btWorldRanking")->setBright(!showsFriends_);
    ui::child(rootNode_, "btFriendRanking")->setBright(showsFriends_);
    auto* list = ui::child<ui::ListView>(rootNode_, "itemListView");
    list->removeAllItems();
    for (const UserRankingData& player : showsFriends_ ? rankings_.friends : rankings_.world) {
        // The count before the push is the new row's index, so places follow the order of the
        // list, not the rank stored with the player.
        list->pushBackCustomItem(createRow(player, list->getItemCount()));
    }
}

void RankingScene::resetSelfRank() {
    const UserRankingData& self = showsFriends_ ? rankings_.selfFriend : rankings_.selfWorld;
    Node* panel = ui::child(rootNode_, "myRankingPanel");
    showPlayer(panel, self);
    // There is no list index to count from here, so the rank is shown as it was handed in.
    ui::child<ui::TextWidget>(panel, "rankingText")->setString(CommonUtil::int2string(self.rank));
}

}  // namespace zeko
