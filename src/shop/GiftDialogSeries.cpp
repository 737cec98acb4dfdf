// The two series of free gifts: one for each level, and one for time spent playing.
#include <algorithm>
#include <array>

#include "app/CommonUtil.h"
#include "data/DefaultsKeys.h"
#include "data/Saturating.h"
#include "data/Tables.h"
#include "engine/action/Actions.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Widgets.h"
#include "menus/MainScene.h"
#include "menus/SelStageScene.h"
#include "shop/GiftDialog.h"

namespace zeko {
namespace {

using gift::Kind;

// addPanel gives the reward panel this name, and toGiftScene_100 looks the old panel up by it, so
// the two must agree or panels pile up.
constexpr const char* kPanelName = "msgPanel";
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

/// The wait that follows each online-time gift. The last gift repeats.
constexpr std::array<float, 7> kNextCountdowns{300, 600, 600, 1200, 600, 4800, 4800};
// Index 6. It caps both the stored gift index and the lookup in kNextCountdowns.
constexpr int kLastTimeGift = kNextCountdowns.size() - 1;

// The measures in which the level page and the online-time page differ; addPanel builds both with
// the same code. Keep boxSide below lineSpacing or neighbouring lines overlap: 80 in 92 leaves a
// gap of 12, and 64 in 72 leaves 8.
struct PanelLook {
    Vec2 position;
    Vec2 titleAnchor;
    Vec2 titlePosition;
    float boxSide;
    float lineSpacing;
};
constexpr PanelLook kLevelLook{{480, 120}, {0.5f, 0.5f}, {200, 60}, 80, 92};
constexpr PanelLook kTimeLook{{420, 120}, {0.5f, 0}, {200, 48}, 64, 72};

struct RewardLine {
    std::string icon;
    std::string name;
    int count;
};

// The stored number is the row of the next gift to claim, not of the last one claimed, so it goes
// to getRow as it stands.
int nextLevelGift() {
    return UserDefault::getInstance()->getInt(keys::kLevelGiftRewardID);
}

int nextTimeGift() {
    return UserDefault::getInstance()->getInt(keys::kTimeGiftRewardID);
}

// Stones are matched by a range of ids with both ends included, so all grades from the first to
// first + kLastOrdinaryGrade share one short name. Apart from these and the two boosts, an item
// keeps its name from the table.
std::string shortNameOf(const PropsInfo& item) {
    const auto isStone = [&item](int first) {
        return item.getPropsID() >= first && item.getPropsID() <= first + equipment::kLastOrdinaryGrade;
    };
    if (isStone(props::kFirstStrengthenStone)) return "强化石";
    if (isStone(props::kFirstRankUpStone)) return "升阶石";
    if (item.getPropsID() == props::kDamageBoost) return "双倍伤害";
    if (item.getPropsID() == props::kAttackSpeedBoost) return "双倍攻速";
    return item.getName();
}

// Amounts of zero or less get no line, and a prop without a row in the table is passed over. The
// counts are shown as the reward states them, in bottles and doses; only addProps turns them into
// points and seconds.
std::vector<RewardLine> linesOf(const GiftInfo& reward) {
    std::vector<RewardLine> lines;
    if (const int ingots = reward.getRewardIngotValue(); ingots > 0) {
        lines.push_back({"ui/goods/props/0-0.png", CommonUtil::GetTextValue("coin"), ingots});
    }
    if (const int gold = reward.getRewardGoldValue(); gold > 0) {
        lines.push_back({"ui/goods/props/imgGoldIcon.png", CommonUtil::GetTextValue("gold"), gold});
    }
    for (const auto& [propsID, count] : reward.getRewardPropsDataVector()) {
        if (const auto* item = PropsBaseDataTable::getPropsDataTableByPropID(propsID)) {
            lines.push_back({item->getImgPath(), shortNameOf(*item), count});
        }
    }
    return lines;
}

/// A reward counts potions by the bottle and boosts by the dose, but the player's stock is points and seconds.
void addProps(gift::Contents& contents, int propsID, int count) {
    constexpr int kLastBottle = 405;
    const auto* item = UserPropsDataTable::createPreview(propsID);
    // Multiplied as double, because the product of two large ints, and the later factor of 60,
    // could overflow an int.
    const double total = static_cast<double>(item->getGetCount()) * count;
    if (item->getPropsSortID() == props_sort::kPotion) {
        // The parity of the serial id picks the stock: even goes to HP, odd to MP. Bottles of
        // different sizes therefore end up in the same two stocks.
        const int stock = item->getPropsSerialID() % 2 == 0 ? props::kHpPotion : props::kMpPotion;
        if (propsID <= kLastBottle) contents.push_back({Kind::Props, saturatingInt(total), stock});
    } else if (item->getPropsSortID() == props_sort::kBoost) {
        // A dose is measured in minutes and the stock in seconds: a get count of 10 with a reward
        // count of 2 is 20 minutes, stored as 1200. Boost ids above kAttackSpeedBoost add nothing.
        if (propsID <= props::kAttackSpeedBoost)
            contents.push_back({Kind::Props, saturatingInt(total * kMinute), propsID});
    } else {
        contents.push_back({Kind::Props, count, propsID});
    }
}

// The floor of zero keeps a negative table value from taking money away. The writes are only
// queued here, so a caller has to flush them, as both do through saveGrantThen.
void grantReward(const GiftInfo& reward) {
    gift::Contents contents{{Kind::Ingots, std::max(reward.getRewardIngotValue(), 0)},
                            {Kind::Gold, std::max(reward.getRewardGoldValue(), 0)}};
    for (const auto& [propsID, count] : reward.getRewardPropsDataVector()) addProps(contents, propsID, count);
    gift::grant(contents);
}

Node* createLine(const RewardLine& line, float side) {
    constexpr float kWordsX = 100;
    const auto createImage = [side](const std::string& picture) {
        auto* image = ui::ImageView::create(picture);
        image->setFixedSize({side, side});
        return image;
    };
    Node* box = createImage("ui/actorScene/imgUI_eqBox_0.png");
    Node* icon = createImage(line.icon);
    icon->setPosition(box->getContentSize().center());
    box->addChild(icon);

    // Answers the width of the text, so that the count can start after a name of any length.
    const auto addWords = [box, side](const std::string& text, const char* font, float x) {
        auto* label = ui::TextBMFont::create(text, font);
        label->setScale(0.9f);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition({x, side / 2});
        box->addChild(label);
        return label->getContentSize().width;
    };
    const float nameWidth = addWords(line.name, "fonts/zekoRewardTitle.fnt", kWordsX);
    addWords(fmt::format("x{}", line.count), "fonts/zekoRewardNum.fnt", kWordsX + nameWidth);
    return box;
}

/// Lists the reward on the page, and answers the title under it, still empty.
ui::TextWidget* addPanel(Node* root, const GiftInfo& reward, const PanelLook& look) {
    auto* panel = ui::Layout::create({});
    panel->setName(kPanelName);
    panel->setPosition(look.position);
    root->addChild(panel);

    // Lines run downwards from y 340 by lineSpacing: 340, 248, 156 on the level page and 340, 268,
    // 196 on the time page.
    Vec2 place{40, 340};
    for (const RewardLine& line : linesOf(reward)) {
        Node* box = createLine(line, look.boxSide);
        box->setPosition(place);
        panel->addChild(box);
        place.y -= look.lineSpacing;
    }

    auto* title = ui::TextBMFont::create("", "fonts/zekoNormalText.fnt");
    title->setScale(1.15f);
    title->setColor({53, 57, 0});
    title->setAnchorPoint(look.titleAnchor);
    title->setPosition(look.titlePosition);
    panel->addChild(title, 0, "titleLabel");
    return title;
}

std::string countdownText(float secondsLeft) {
    if (secondsLeft <= 0) return "倒计时已结束，您可以领取在线奖励了";
    const auto seconds = static_cast<int>(secondsLeft);
    return fmt::format("{:02}:{:02}:{:02}    倒计时结束后即可领取奖励", seconds / kHour, seconds % kHour / kMinute,
                       seconds % kMinute);
}

}  // namespace

// The weaker hero decides. Gift 0 needs level 2, and each further gift one level more: with heroes
// at 4 and 9, 4 - 2 = 2 allows gifts up to index 2.
bool GiftDialog::hasLevelForNextGift() {
    constexpr int kFirstGiftLevel = 2;
    const int level = std::min(ActorDataTable::hero(kHeroOne)->getLevel(), ActorDataTable::hero(kHeroTwo)->getLevel());
    return level - kFirstGiftLevel >= nextLevelGift();
}

void GiftDialog::toGiftScene_100() {
    // takeLevelGift calls this page again after a claim, so the panel of the previous gift has to
    // go first. When no row is left, the page stays without a panel.
    rootNode_->removeChildByName(kPanelName);
    if (const auto* reward = LevelRewardDataTable::getRow(nextLevelGift())) {
        addPanel(rootNode_, *reward, kLevelLook)->setString(reward->getMsg());
    }
}

void GiftDialog::toGiftScene_101() {
    const auto* reward = TimeRewardDataTable::getRow(nextTimeGift());
    if (!reward) return;
    ui::TextWidget* title = addPanel(rootNode_, *reward, kTimeLook);
    // The title starts empty and is rewritten about every 0.01 seconds from the world map's own
    // countdown, so the page keeps no time itself. The action runs on the title it writes to. If
    // the opener is not a SelStageScene, the text stays empty.
    title->runAction(act::forever(act::after(0.01f, [this, title] {
        if (const auto* map = getOpener<SelStageScene>()) {
            title->setString(countdownText(map->getMainScene()->getTimeRewardTime()));
        }
    })));
}

void GiftDialog::takeLevelGift() {
    if (!hasLevelForNextGift()) return CommonUtil::showToast("等级未达到需求，无法领取奖励");
    // The index is read once, before it is moved on, so that the row granted is the row that was
    // checked. A missing row returns before anything has changed.
    const int index = nextLevelGift();
    const auto* reward = LevelRewardDataTable::getRow(index);
    if (!reward) return;
    // The index moves on before the save, so the callback below already reads the following gift
    // from nextLevelGift.
    UserDefault::getInstance()->setInt(keys::kLevelGiftRewardID, index + 1);
    grantReward(*reward);
    saveGrantThen([this] {
        CommonUtil::showToast("成功领取等级奖励");
        // The dialog may have left the screen while the save was running. The toast is still due
        // then, but the panels and the page are not touched.
        if (!isRunning()) return;
        if (auto* screen = getOpener<KZBaseLayer>()) screen->resetTopPanel();
        // With another gift in the series the dialog stays open and shows it, even if the level
        // for it is not reached yet. After the last gift the map's button is hidden and the dialog
        // closes.
        if (LevelRewardDataTable::getRow(nextLevelGift())) return toGiftScene_100();
        if (const auto* map = getOpener<SelStageScene>()) map->getLevelRewardButton()->setVisible(false);
        closeAfterGrant();
    });
}

void GiftDialog::takeOnlineTimeGift() {
    const int index = nextTimeGift();
    const auto* reward = TimeRewardDataTable::getRow(index);
    const auto* map = getOpener<SelStageScene>();
    // The countdown lives in the main scene reached through the map, so without a SelStageScene as
    // opener nothing can be claimed.
    if (!map || !reward) return;
    MainScene* worldMap = map->getMainScene();
    if (worldMap->getTimeRewardTime() > 0)
        return CommonUtil::showToast("先去愉快的玩耍吧，倒计时还没结束，暂时无法领取");

    // Claiming index 5 stores 6, and claiming 6 stores 6 again, which keeps the index on the last
    // row.
    UserDefault::getInstance()->setInt(keys::kTimeGiftRewardID, std::min(index + 1, kLastTimeGift));
    // The wait belongs to the gift just claimed, hence the old index: claiming gift 0 starts 300
    // seconds, gift 3 starts 1200.
    worldMap->setTimeRewardTime(kNextCountdowns[static_cast<size_t>(std::min(index, kLastTimeGift))]);
    grantReward(*reward);
    saveGrantThen([this] {
        CommonUtil::showToast("成功领取在线奖励");
        closeAfterGrant();
    });
}

}  // namespace zeko
