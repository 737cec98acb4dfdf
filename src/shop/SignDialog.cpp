/*
 * Shows a calendar of daily rewards and hands out the one that is due. With a day number from the
 * web service the list is built at once; without one a retry panel asks for it first. A tap on an
 * unsigned day asks the service again, and `sign` then records the day, queues the rewards and
 * flushes them. Two numbers steer this: the player's count of signed days, which is also the
 * zero-based index of the next day, and the web day saved at the last signing.
 */
#include "shop/SignDialog.h"

#include "app/CommonUtil.h"
#include "data/DefaultsKeys.h"
#include "data/Tables.h"
#include "engine/io/UserDefault.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"
#include "hero/ItemButtons.h"
#include "hero/ItemEffectBox.h"
#include "menus/MainScene.h"

namespace zeko {
namespace {

constexpr Size kBoxSize{64, 64};

int getSignedDays() {
    return UserDataTable::player()->getSignDayCount();
}

/// Lines up the boxes of a day's rewards, from left to right.
class RewardRow {
public:
    explicit RewardRow(Node* item) : item_(item) {}

    void addCounted(const std::string& picture, int count, float countScale = 0.75f) {
        auto* icon = ui::ImageView::create(picture);
        icon->setFixedSize(kBoxSize);
        auto* label = ui::TextBMFont::create(fmt::format("x{}", count), "fonts/zekoNormalText.fnt");
        // Anchored at its bottom right corner, so a longer number grows to the left. At x 68 it
        // ends 4 points beyond the 64-point box.
        label->setAnchorPoint({1, 0});
        label->setScale(countScale);
        label->setPosition({68, 0});
        auto* shade = ui::ImageView::create("ui/signScene/imgUI_countShade.png");
        shade->setPosition(kBoxSize.center());
        // The shade and the label are added after the icon, so that the number lies over both.
        Node* box = addBoxWith(icon);
        box->addChild(shade);
        box->addChild(label);
    }

    void addPet(const PetBaseDataTable& pet) {
        Armature* figure = Armature::createPlaying(pet.getArmatureName());
        figure->setAnchorPoint(kAnchorCenter);
        figure->setScale(0.6f);
        addBoxWith(figure);
    }

    void addEquipment(const RewardEqData& piece) {
        Node* box = addBox();
        addItemIcon(box, UserEquipmentDataTable::createPreview(piece.eqID, piece.level), nullptr);
        auto* sparks = ItemEffectBox::createItemEffectBox(kBoxSize);
        sparks->setScaleValue(0.8f);
        box->addChild(sparks);
    }

private:
    // Takes the place at `next_` and moves that on by 72 for the following box, which leaves gaps
    // of 8 points: the boxes stand at x 144, 216, 288 and so on.
    Node* addBox() {
        constexpr float kStep = 72;
        auto* box = ui::ImageView::create("ui/signScene/imgUI_iconBox.png");
        box->setFixedSize(kBoxSize);
        box->setPosition(next_);
        item_->addChild(box);
        next_.x += kStep;
        return box;
    }

    Node* addBoxWith(Node* content) {
        Node* box = addBox();
        content->setPosition(kBoxSize.center());
        box->addChild(content);
        return box;
    }

    Node* item_;
    Vec2 next_{144, 40.5f};
};

void showRewards(Node* item, const SignDataTable& rewards) {
    RewardRow row(item);
    if (rewards.getRewardIngotValue() > 0) row.addCounted("ui/goods/props/0-0.png", rewards.getRewardIngotValue());
    if (rewards.getRewardGoldValue() > 0) {
        row.addCounted("ui/goods/props/imgGoldIcon.png", rewards.getRewardGoldValue(), 0.7f);
    }
    // A pet ID without a row in the table adds no box, which also covers days that give no pet.
    if (const auto* pet = PetBaseDataTable::findDataByPetID(rewards.getRewardPetID())) row.addPet(*pet);
    for (const RewardEqData& piece : rewards.getRewardEqDataVector()) row.addEquipment(piece);
    for (const auto& [propsID, count] : rewards.getRewardPropsDataVector()) {
        if (const auto* kind = PropsBaseDataTable::getPropsDataTableByPropID(propsID)) {
            row.addCounted(kind->getImgPath(), count);
        }
    }
}

/// A day that cannot be signed is faded down to what its boxes hold.
void dim(Node* item) {
    constexpr uint8_t kDimmedOpacity = 160;
    item->setOpacity(kDimmedOpacity);
    // The children include the boxes, the grandchildren their icons, shades and counts. It reaches
    // just what is already there, so it has to run after `showRewards`.
    for (const RefPtr<Node>& child : item->getChildren()) {
        child->setOpacity(kDimmedOpacity);
        for (const RefPtr<Node>& grandchild : child->getChildren()) grandchild->setOpacity(kDimmedOpacity);
    }
}

// The first gem offer becomes `count` blood stones. Potions are not kept by kind: their points go
// into one of two stocks, HP for an even serial ID and MP for an odd one. With a get count of 100
// and a reward count of 3, the stock grows by 300. Any other ID, or a potion without a table row,
// is logged and gives nothing.
void grantProps(const RewardPropsData& reward) {
    constexpr int kLastStockPotion = props::id(props_sort::kPotion, 5);
    const auto* kind = PropsBaseDataTable::getPropsDataTableByPropID(reward.propsID);
    if (reward.propsID == props::kFirstGemOffer) {
        for (int i = 0; i < reward.count; ++i) UserGemDataTable::insertGemData(gem::kBloodStone);
    } else if (kind && reward.propsID >= props::kHpPotion && reward.propsID <= kLastStockPotion) {
        const int stock = kind->getPropsSerialID() % 2 == 0 ? props::kHpPotion : props::kMpPotion;
        UserPropsDataTable::addStock(stock, kind->getGetCount() * reward.count);
    } else {
        logError("signdata: item {} cannot be given for signing in", reward.propsID);
    }
}

void grantRewards(const SignDataTable& rewards) {
    constexpr int kGemHoles = 2;
    UserDataTable* player = UserDataTable::player();
    if (rewards.getRewardIngotValue() > 0) player->addIngots(rewards.getRewardIngotValue());
    if (rewards.getRewardGoldValue() > 0) player->addGold(rewards.getRewardGoldValue());
    if (rewards.getRewardPetID() != SignDataTable::kNoPet) UserPetDataTable::insertPetData(rewards.getRewardPetID(), 1);
    for (const auto& [eqID, level] : rewards.getRewardEqDataVector()) {
        UserEquipmentDataTable::insertEquipmentData(eqID, level, kGemHoles);
    }
    std::ranges::for_each(rewards.getRewardPropsDataVector(), grantProps);
    // Queued after both amounts have been raised, so that one entry covers ingots and gold.
    // Nothing is flushed here; `sign` does that.
    UserDataTable::queueMoney();
    UserPropsDataTable::setDBUpdateSql();
}

}  // namespace

SignDialog* SignDialog::createDialog(Node* opener, int webDay) {
    auto* dialog = make<SignDialog>();
    dialog->setFromScene(opener);
    // At most the opener's own kind matches; for any other screen both casts give null and no
    // listener is touched. `releasedDialog` has to give back what is taken here, so a new kind of
    // opener needs a line in both.
    if (auto* worldMap = dynamic_cast<MainScene*>(opener)) worldMap->removeKeyEventListener();
    if (auto* fight = dynamic_cast<FightScene*>(opener)) fight->removeKeyEventListener();
    dialog->initDialog(webDay);
    return dialog;
}

void SignDialog::releasedDialog() {
    if (auto* worldMap = getOpener<MainScene>()) worldMap->resetKeyEventListener();
    if (auto* fight = getOpener<FightScene>()) fight->resetKeyEventListener();
}

void SignDialog::initDialog(int webDay) {
    setIsCallBackFun(true);
    Node* root = loadContent("scene/signScene.csb", DialogActionType::Fade);
    onTap(root, "btClose", [this] { dismiss(); });
    itemListView_ = ui::child<ui::ListView>(root, "itemListView");

    ui::Widget* retryPanel = ui::child(root, "unWebPanel");
    retryPanel->setVisible(webDay == kNoWebDay);
    if (webDay != kNoWebDay) return initSignListView(webDay);
    retryPanel->setTouchEnabled(true);
    // A failed request leaves the panel up, so the player can tap it again. The calendar is built
    // when an answer with a day arrives.
    retryPanel->onClick([this, retryPanel] {
        queryWebDay([this, retryPanel] {
            retryPanel->setVisible(false);
            initSignListView(webDay_);
        });
    });
}

void SignDialog::initSignListView(int webDay) {
    // Set before the rows are built, because `addDay` compares it with the saved day to tell
    // whether today is already signed.
    webDay_ = webDay;
    itemListView_->removeAllItems();
    for (int day = 0; day < kDayCount; ++day) addDay(day);
    // Scrolls to the day that is next in turn. After all seven the index is 7, which no item has,
    // hence the test.
    if (const Node* next = itemListView_->getItem(getSignedDays())) itemListView_->reveal(next);
}

void SignDialog::addDay(int day) {
    const SignDataTable* rewards = SignDataTable::getRow(day);
    if (!rewards) return logError("signdata has no row for day {}", day);

    ui::Layout* item = ui::loadLayout("scene/signItemLayer.csb");
    item->setName(fmt::format("day_{}", day));
    item->setTouchEnabled(true);
    item->onClick([this, day] { onDayTapped(day); });
    itemListView_->pushBackCustomItem(item);
    ui::child<ui::ImageView>(item, "imgDayTitle")->loadTexture(fmt::format("ui/signScene/imgUI_dayTitle_{}.png", day));
    showRewards(item, *rewards);

    auto* stamp = ui::child<ui::ImageView>(item, "imgReceive");
    // With three days signed, days 0 to 2 get the received stamp and days 4 to 6 are dimmed. Day 3
    // keeps the stamp of the layout if it can be signed now, and is dimmed as well if today's
    // signing is done.
    if (day < getSignedDays()) {
        stamp->loadTexture("ui/signScene/btUI_signReceived.png");
    } else if (day > getSignedDays() || hasSignedToday()) {
        stamp->setVisible(false);
        dim(item);
    }
}

void SignDialog::queryWebDay(std::function<void()> then) {
    const auto onAnswer = [this, then = std::move(then)](int webDay) {
        webDay_ = webDay;
        // The answer comes later, when the player may have closed the dialog; `then` works on its
        // widgets, so it is left out in that case.
        if (webDay != kNoWebDay && !isDismissed()) then();
    };
    DBManager::getInstance()->queryHttpDayData(keepAlive(this, onAnswer), "获取数据中，请稍候");
}

bool SignDialog::hasSignedToday() const {
    // Compares for equality, not order: any web day other than the saved one counts as a new day.
    return UserDefault::getInstance()->getInt(keys::kSignDay) == webDay_;
}

void SignDialog::onDayTapped(int day) {
    if (day < getSignedDays()) return CommonUtil::showToast("已领取，无法重复领取该天奖励！");
    queryWebDay([this, day] {
        // The count is tested again because it can grow while the request is under way. If day 3
        // is tapped twice, the first answer signs it and raises the count to 4; the second finds 3
        // < 4 and stops, so the rewards are not given twice.
        if (day < getSignedDays()) return;
        if (day > getSignedDays()) return CommonUtil::showToast("您游戏在线天数不足，无法领取该天奖励。");
        if (hasSignedToday()) return CommonUtil::showToast("您今天已签到，请明日进入游戏再来领取奖励。");
        sign(day);
    });
}

void SignDialog::sign(int day) {
    constexpr float kToastSeconds = 2.5f;
    UserDefault::getInstance()->setInt(keys::kSignDay, webDay_);
    // Days count from 0, so signing day 0 makes the count 1. The count and the web day are set
    // before the rewards are granted, and both tests in `onDayTapped` rely on them.
    UserDataTable::player()->setSignDayCount(day + 1);
    UserDataTable::player()->queueUpdate({{"signDayCount", day + 1}});
    // The row exists, since `addDay` makes no item to tap for a day without one.
    grantRewards(*SignDataTable::getRow(day));

    flushThen([this] {
        CommonUtil::showToast("成功签到，相应的物品已经配送到“背包”中，请查收", kToastSeconds);
        if (auto* worldMap = getOpener<MainScene>()) {
            worldMap->resetTopPanel();
            // Signing day 6 makes the count 7. Nothing is left to sign then, so the map's button
            // stops its animation and goes.
            if (Node* button = worldMap->getSignButton(); button && getSignedDays() >= kDayCount) {
                button->stopAllActions();
                button->setVisible(false);
            }
        }
        dismiss();
    });
}

}  // namespace zeko
