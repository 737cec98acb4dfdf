/*
 * Builds the strips that report a sale or a change of attributes. Both public functions go through
 * addBanner, which makes an empty strip and starts its animation, and addToBanner, which places
 * text or pictures on it. No state is kept between calls: a strip belongs to its parent and its
 * last action removes it, so callers have nothing to clean up.
 */
#include "hero/RisingBanners.h"

#include "app/CommonUtil.h"
#include "data/UserEquipmentDataTable.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"

namespace zeko {
namespace {

constexpr Size kBannerSize{380, 42};
constexpr int kBannerZ = 100;

struct AttributeTitle {
    float (*change)(const UserEquipmentDataTable&);
    const char* picture;
};

// The order here is the order in which the banners rise.
constexpr AttributeTitle kAttributeTitles[] = {
    {[](const UserEquipmentDataTable& row) { return row.getHPValue(); }, "HP"},
    {[](const UserEquipmentDataTable& row) { return row.getMPValue(); }, "MP"},
    {[](const UserEquipmentDataTable& row) { return row.getHitValue(); }, "Hit"},
    {[](const UserEquipmentDataTable& row) { return row.getMissValue(); }, "Miss"},
    {[](const UserEquipmentDataTable& row) { return row.getPAttackValue(); }, "PA"},
    {[](const UserEquipmentDataTable& row) { return row.getSAttackValue(); }, "SA"},
    {[](const UserEquipmentDataTable& row) { return row.getPDefenseValue(); }, "Defense"},
    {[](const UserEquipmentDataTable& row) { return row.getSDefenseValue(); }, "Defense"},
    {[](const UserEquipmentDataTable& row) { return row.getRestoreHPValue(); }, "RHP"},
    {[](const UserEquipmentDataTable& row) { return row.getRestoreMPValue(); }, "MP"},
};

Node* addBanner(Node* parent, Color3 color, float delay) {
    constexpr uint8_t kOpacity = 200;
    auto* banner = ui::Layout::create(kBannerSize);
    banner->setAnchorPoint(kAnchorCenter);
    banner->setPosition({480, 280});
    banner->setGlobalZOrder(kBannerZ);
    banner->setBackgroundColor({color, kOpacity});
    banner->setScaleY(0.01f);
    // While it waits, the strip is squashed to a hundredth of its height. Then the rise and the
    // unfolding start together, and the removal waits for the longer of them, so a strip lasts
    // delay + 1.5 seconds.
    banner->runAction(act::sequence(
        act::delay(delay), act::spawn(act::moveBy(1.5f, {0, 180}), act::ease(Ease::BounceOut, act::scaleTo(0.1f, 1))),
        act::removeSelf()));
    parent->addChild(banner, kBannerZ, "risingBanner");
    return banner;
}

void addToBanner(Node* banner, Node* part, float x, float anchorX, float scale) {
    part->setAnchorPoint({anchorX, 0.5f});
    part->setPosition({x, kBannerSize.height / 2});
    part->setScale(scale);
    part->setGlobalZOrder(kBannerZ);
    banner->addChild(part);
}

// Expects a change other than 0, since whatever is not above 0 gets the minus pictures. The title
// ends at x 180, the sign starts at 200 and the digits at 230; they need no sign of their own,
// hence the abs.
void showChange(Node* parent, const char* title, int change, float delay) {
    constexpr float kScale = 0.45f;
    constexpr Size kDigitCell{49, 74};
    const char* sign = change > 0 ? "Add" : "Minu";
    Node* banner = addBanner(parent, change > 0 ? colors::kBlack : colors::kWhite, delay);
    addToBanner(banner, ui::ImageView::create(fmt::format("ui/menuScene/img{}AttrTitle{}.png", sign, title)), 180, 1,
                kScale);
    addToBanner(banner, ui::ImageView::create(fmt::format("ui/menuScene/imgAttr{}.png", sign)), 200, 0, kScale);
    const std::string digits = fmt::format("ui/menuScene/img{}AttrNum.png", sign);
    addToBanner(banner, ui::TextAtlas::create(std::to_string(std::abs(change)), digits, kDigitCell), 230, 0, kScale);
}

}  // namespace

void showSaleBanner(Node* parent, int gold) {
    constexpr float kScale = 1.25f;
    constexpr float kMargins = 24;
    auto* label = ui::TextBMFont::create(CommonUtil::formatText("sellAddGoldTip", gold), "fonts/zekoNormalText.fnt");
    // The limit counts before scaling: (380 - 24) / 1.25 = 284.8, which takes up 356 of the
    // strip's 380 once enlarged.
    label->setMaxWidth((kBannerSize.width - kMargins) / kScale);
    addToBanner(addBanner(parent, colors::kBlack, 0), label, kBannerSize.width / 2, 0.5f, kScale);
}

void showChangeBanners(Node* parent, const UserEquipmentDataTable& difference) {
    constexpr float kInterval = 0.5f;
    float delay = 0.1f;
    for (const AttributeTitle& title : kAttributeTitles) {
        // The cast cuts towards zero, so 0.9 shows nothing and -1.7 shows a minus and 1. The delay
        // grows only when a banner is shown: the first three start at 0.1, 0.6 and 1.1 seconds,
        // however many unchanged attributes lie between them.
        const auto change = static_cast<int>(title.change(difference));
        if (change != 0) showChange(parent, title.picture, change, std::exchange(delay, delay + kInterval));
    }
}

}  // namespace zeko
