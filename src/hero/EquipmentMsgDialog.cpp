// What the equipment dialog shows.

#include "hero/EquipmentMsgDialog.h"

#include <array>

#include "app/CommonUtil.h"
#include "data/Saturating.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"
#include "hero/AttributeTitles.h"
#include "hero/EquipmentRules.h"

namespace zeko {
namespace {

// At the fourth hole showValues() hides the button that opens more.
constexpr int kMaxHoles = 4;
constexpr float kHoleSide = 48;
constexpr const char* kTitle = "titleBitmapFontLabel";
constexpr const char* kNeedLevel = "needLevelBitmapFontLabel";
constexpr const char* kHeroType = "typeBitmapFontLabel";
constexpr const char* kUpgradeText = "upgradeMsgBitmapFontLabel";

// Indexed by the piece's getEqLevelID(), 0 to 5; describePiece() falls back to white for anything
// else.
constexpr std::array<Color3, 6> kGradeColors{
    {{255, 255, 255}, {255, 232, 165}, {210, 255, 138}, {73, 255, 240}, {255, 148, 238}, {255, 43, 65}}};

// The tip number completes the text key and the percentage is put into that text: {7, 40} shows
// eqMaxAddTip_7 with 40.
struct TopLevelBonus {
    int tip;
    int percent;
};
/// By sort, then by hero.
constexpr TopLevelBonus kTopLevelBonuses[eq_sort::kSlotCount][kHeroCount] = {
    {{0, 30}, {4, 30}}, {{5, 20}, {5, 20}}, {{2, 20}, {3, 20}}, {{6, 30}, {7, 40}}, {{1, 10}, {1, 15}}};

/// Draws the eye to the reason why the hero cannot wear the piece.
void blinkForEver(Node* label, Color3 restColor) {
    constexpr Color3 kWarning{249, 113, 183};
    // One round takes three seconds: half a second to the warning colour, half a second back, then
    // two at rest. As each round ends in restColor, it has to be the label's normal colour.
    label->runAction(
        act::forever(act::sequence(act::tintTo(0.5f, kWarning), act::tintTo(0.5f, restColor), act::delay(2))));
}

constexpr float kAttributeScale = 0.9f;

Node* addAttributeText(Node* panel, const std::string& text, Vec2 position, Color3 color) {
    constexpr int kAttributeZ = 6;
    auto* label = ui::TextBMFont::create(text, "fonts/zekoNormalText.fnt");
    // The anchor is at the middle of the left edge, so a position marks where the text starts.
    // showAttributes() counts on this to set a second text right behind the first.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(position);
    label->setScale(kAttributeScale);
    label->setColor(color);
    panel->addChild(label, kAttributeZ);
    return label;
}

/// A piece can be both of the best quality and growing: the marks follow one another instead of overlapping.
std::string marksOf(const UserEquipmentDataTable& piece) {
    std::string marks;
    if (piece.getIsBestQuality()) marks += CommonUtil::GetTextValue("isBestEq");
    if (isGrowthPiece(piece)) marks += CommonUtil::GetTextValue("isGrowthEqTitle");
    if (isCostume(piece)) marks += CommonUtil::GetTextValue("isGrowthEqSZTitle");
    return marks;
}

}  // namespace

EquipmentMsgDialog* EquipmentMsgDialog::createDialog(Node* parent, EquipmentButton* source, bool showBottomButtons) {
    auto* dialog = make<EquipmentMsgDialog>(parent, source, showBottomButtons);
    dialog->init();
    return dialog;
}

// The touched icon is held by reference count, so it stays usable here even if the page it came
// from is rebuilt.
EquipmentMsgDialog::EquipmentMsgDialog(Node* parent, EquipmentButton* source, bool showBottomButtons)
    : ItemDialog(tags::kEquipmentMsgDialog, parent), IsShowBottomButton_(showBottomButtons), source_(source) {}

// The layout has to be loaded before anything looks up a child in it. The brief layout gets only
// the description, the heading and a button to dismiss it; the full one gets its handlers first,
// then the values that decide which buttons are visible, and the guide last, since it tests that
// visibility.
void EquipmentMsgDialog::init() {
    dismissOthers();
    loadItemLayout(isBrief() ? "scene/equipmentOnlyMsgDialogLayer.csb" : "scene/equipmentMsgDialogLayer.csb");
    onTap("btClose", [this] { close(); });
    describePiece();
    showHeading();
    if (isBrief()) {
        onTap("btDo", [this] { dismiss(); });
    } else {
        initActions();
        showValues();
        resetGemMsgPanel();
        if (IsShowBottomButton_) startGuide();
    }
    // Comes after startGuide(), because it does nothing while a spotlight stands. When the
    // strengthening guide has just moved on without lighting the upgrade button, and no other
    // spotlight was lit, this moves it straight on to the close button.
    pointAtCloseIfDue();
}

void EquipmentMsgDialog::describePiece() {
    const UserEquipmentDataTable& piece = *getPiece();
    // The cast turns a negative grade into a huge number, so the one comparison below catches both
    // ends of the range.
    const auto grade = static_cast<size_t>(piece.getEqLevelID());
    ui::child(getRoot(), kTitle)->setColor(grade < kGradeColors.size() ? kGradeColors[grade] : colors::kWhite);
    setText("msgBitmapFontLabel", piece.getMsg());
    setText(kNeedLevel, CommonUtil::GetTextValue("needHeroLevel:") + std::to_string(piece.getNeedLevel()));
    const bool forWarrior = piece.getCanUseHeroID() == kHeroOne;
    setText(kHeroType, CommonUtil::GetTextValue(forWarrior ? "zhanShiProfession" : "faShiProfession"));
    setText("markBitmapFontLabel", marksOf(piece));

    // Without a hero there is nobody to compare with, so nothing blinks. The wrong hero blinks in
    // both layouts; a level that is too low, such as 10 where 12 is needed, blinks only in the
    // full layout and only for a piece not yet worn.
    const ActorDataTable* hero = source_->getActorData();
    if (!hero) return;
    if (hero->getHeroID() != piece.getCanUseHeroID()) blinkForEver(ui::child(getRoot(), kHeroType), {94, 94, 94});
    if (!isBrief() && !source_->getIsInstall() && hero->getLevel() < piece.getNeedLevel()) {
        blinkForEver(ui::child(getRoot(), kNeedLevel), colors::kBlack);
    }
}

// Runs once, for the handlers and for what stays fixed while the dialog is open. Buttons whose
// visibility changes with the piece are left to showValues().
void EquipmentMsgDialog::initActions() {
    const bool worn = source_->getIsInstall();
    setShown("sellPanel", IsShowBottomButton_ && !worn && !isGrowthPiece(*getPiece()));
    setShown("btInstall", IsShowBottomButton_);
    // Only the picture changes: the same handler serves both cases and asks the icon again whether
    // the piece is worn.
    if (worn) ui::child<ui::Button>(getRoot(), "btInstall")->loadTextureNormal("ui/btUI_unInstall.png");
    onTap("sellPanel/btSell", [this] { sell(); });
    onTap("btInstall", [this] { wearOrTakeOff(); });
    onTap("btUpgrade", [this] { strengthen(); });
    onTap("btGemPunch", [this] { askToOpenHole(); });
    onTap("btQualityUpgrade", [this] { openQualityDialog(); });
}

// describePiece() is left out on purpose of a refresh: calling it again would start a second
// endless blink on the same label. The last call lets the strengthening guide move to the close
// button once the upgrade has been made and its spotlight is gone.
void EquipmentMsgDialog::resetEquipmentMsg() {
    showHeading();
    if (!isBrief()) showValues();
    pointAtCloseIfDue();
}

void EquipmentMsgDialog::showHeading() {
    constexpr int kDarkStarOpacity = 78;
    UserEquipmentDataTable* piece = getPiece();
    const std::string level = isTitledMax(*piece) ? "MAX" : std::to_string(piece->getLevel());
    setText(kTitle, piece->getName() + " - Lv." + level);

    auto* stars = ui::child<ui::ListView>(getRoot(), "starListView");
    for (int i = 0; i < stars->getItemCount(); ++i) {
        auto* star = dynamic_cast<ui::ImageView*>(stars->getItem(i));
        if (!star) continue;
        // A quality level of 3 lights the items 0, 1 and 2. Picture and opacity are set for dark
        // stars as well, so a redraw does not depend on what was there before.
        const bool lit = i < piece->getQualityLevel();
        star->loadTexture(lit ? "ui/imgUI_starLight.png" : "ui/imgUI_starDark.png");
        star->setOpacity(lit ? 255 : kDarkStarOpacity);
    }

    Node* box = ui::child(getRoot(), "imgIconBox");
    // The heading is drawn again after each improvement, so the former icon must go first or the
    // icons would pile up.
    box->removeAllChildren();
    exhibit(EquipmentButton::createButton(box, piece, source_->getCount(), source_->getActorData(),
                                          box->getContentSize(), isBrief()));
}

void EquipmentMsgDialog::showValues() {
    const UserEquipmentDataTable& piece = *getPiece();
    const bool strengthens = canBeStrengthened(piece);
    setShown("btUpgrade", IsShowBottomButton_ && strengthens);
    setShown("btGemPunch", IsShowBottomButton_ && piece.getHoleCount() < kMaxHoles);
    setShown("btQualityUpgrade",
             IsShowBottomButton_ && piece.getQualityLevel() < UserEquipmentDataTable::kMaxQualityLevel);
    // With no upgrade button to share the row, the wear button moves to the middle. This can also
    // happen while the dialog is open, when an upgrade brings the piece to a point where it can no
    // longer be strengthened.
    if (!strengthens) ui::child(getRoot(), "btInstall")->setPositionX(kDesignCenter.x);
    setText("sellPanel/sellBitmapFontLabel", std::to_string(piece.getSellValue()));
    showHoles();
    showAttributes();

    setShown("costPanel", strengthens);
    setShown("growthPanel", isGrowthPiece(piece));
    setShown("imgSoaringAttrBox", isAtTopLevel(piece));
    // The three panels are filled only when they are shown. Their conditions are tested apart, so
    // a piece may have more than one of them.
    if (strengthens) showUpgradeCost();
    if (isGrowthPiece(piece)) showGrowth();
    if (isAtTopLevel(piece)) showTopLevelBonus();
}

void EquipmentMsgDialog::showHoles() {
    fillGemHoles(ui::child<ui::ListView>(getRoot(), "gemListView"), *getPiece(), kHoleSide, this);
    setShown("noHoleBitmapFontLabel", getPiece()->getHoleCount() == 0);
}

/// Two to a row from the top of the panel, without gaps for those that the piece lacks.
void EquipmentMsgDialog::showAttributes() {
    constexpr float kColumns[] = {16, 256};
    constexpr float kTopRow = 76;
    constexpr float kRowHeight = 32;
    constexpr float kExtraGap = -6;
    constexpr Color3 kExtraColor{105, 3, 13};
    const auto valueOf = [this](Attribute attribute) { return saturatingInt(getPiece()->getAttributes()[attribute]); };
    std::vector<Attribute> listed;
    // The filter comes before the layout, so places are dealt out only to attributes whose integer
    // value is above zero.
    std::ranges::copy_if(kAllAttributes, std::back_inserter(listed), [&](Attribute each) { return valueOf(each) > 0; });

    Node* panel = ui::child(getRoot(), "attrPanel");
    panel->removeAllChildren();
    for (size_t i = 0; i < listed.size(); ++i) {
        // The index alone gives the place: the third attribute, i = 2, goes to x 16 and y 76 - 32
        // = 44, and the fourth to x 256 in the same row.
        const Vec2 place(kColumns[i % 2], kTopRow - kRowHeight * static_cast<float>(i / 2));
        const std::string& title = attributeTitle(listed[i]);
        const Node* line = addAttributeText(panel, title + std::to_string(valueOf(listed[i])), place, colors::kBlack);
        const int extra = saturatingInt(getPiece()->getExtras()[listed[i]]);
        // The content size does not include the label's scale, hence the factor. A text 200 wide
        // that starts at x 16 puts the extra at 16 + 180 - 6 = 190.
        const Vec2 lineEnd = place + Vec2(line->getContentSize().width * kAttributeScale + kExtraGap, 0);
        if (extra > 0) addAttributeText(panel, fmt::format(" +{}", extra), lineEnd, kExtraColor);
    }
}

void EquipmentMsgDialog::showUpgradeCost() {
    // strengthen() charges by the same function, so the price shown here is the price taken.
    const UpgradeCost cost = upgradeCostOf(*getPiece());
    Node* panel = ui::child(getRoot(), "costPanel");
    if (isDueForRankUp(*getPiece())) {
        ui::child<ui::TextWidget>(panel, kUpgradeText)->setString(CommonUtil::GetTextValue("eqSoaringMsg"));
        ui::child<ui::Button>(getRoot(), "btUpgrade")->loadTextureNormal("ui/btUI_soaring.png");
    }
    ui::child<ui::ImageView>(panel, "imgNeedGoldIcon")
        ->loadTexture(cost.payType == kPayIngots ? "ui/imgUI_ingot.png" : "ui/imgUI_gold.png");
    setText("costPanel/needGoldBitmapFontLabel", std::to_string(cost.price));

    const UserPropsDataTable* material = UserPropsDataTable::getPropsDataTableByPropID(cost.propsID);
    // Without a record of the material the layout's own picture and text stay as they are.
    if (!material) return;
    ui::child<ui::ImageView>(panel, "imgNeedProps")->loadTexture(material->getImgPath());
    setText(
        "costPanel/needPropsBitmapFontLabel",
        fmt::format("x{}   {}", cost.propsCount, CommonUtil::formatText("materialLastCount", material->getCount())));
}

void EquipmentMsgDialog::showGrowth() {
    const UserEquipmentDataTable& piece = *getPiece();
    setText("growthPanel/proficiencyBitmapFontLabel",
            CommonUtil::formatText("isGrowthEqMsg", piece.getNowProficiencyValue(), piece.getNeedProficiencyValue()));
    setText("growthPanel/howBitmapFontLabel",
            CommonUtil::GetTextValue(fmt::format("sortEq{}_upgradeMsg", piece.getEqSortID())));
}

void EquipmentMsgDialog::showTopLevelBonus() {
    const int sort = getPiece()->getEqSortID();
    // The sort is used as a row of the table, so any sort beyond the wearable slots must stop
    // here.
    if (sort < 0 || sort >= eq_sort::kSlotCount) return;
    // Every hero id other than kHeroOne reads the kHeroTwo entry, which keeps the column inside
    // the table.
    const TopLevelBonus bonus = kTopLevelBonuses[sort][getPiece()->getCanUseHeroID() == kHeroOne ? kHeroOne : kHeroTwo];
    setText("imgSoaringAttrBox/bonusBitmapFontLabel",
            CommonUtil::formatText(fmt::format("eqMaxAddTip_{}", bonus.tip), bonus.percent));
}

void EquipmentMsgDialog::resetGemMsgPanel() {
    if (isBrief()) return;
    const UserEquipmentDataTable& piece = *getPiece();
    // The position in this array is also the number in the text key gemMsgEffectTitle_N, so the
    // order must match the texts. With only the second and fourth above zero, the first two labels
    // show the titles 1 and 3.
    const std::array percents{static_cast<float>(piece.getDamageResistancePercent()),
                              static_cast<float>(piece.getNegativeResistancePercent()), piece.getVampirePercent(),
                              piece.getRestoreHpPercent(), piece.getRestoreMpPercent()};
    // The labels are filled from the top, so that effects which the piece lacks leave no gaps.
    const std::vector<Node*> labels = ui::child<ui::ListView>(getRoot(), "gemMsgPanel/gemMsgListView")->getItems();
    std::vector<std::string> lines;
    for (size_t effect = 0; effect < percents.size(); ++effect) {
        if (percents[effect] <= 0) continue;
        lines.push_back(CommonUtil::GetTextValue(fmt::format("gemMsgEffectTitle_{}", effect)) +
                        CommonUtil::float2string(percents[effect]) + "%");
    }
    // Must be asked before the resize, which would fill the list with empty strings and make it
    // look occupied.
    setShown("gemMsgPanel", !lines.empty());
    // Brings the lines to the number of labels: the empty ones wipe text left from an earlier
    // call, and lines beyond the last label are dropped.
    lines.resize(labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        if (auto* label = dynamic_cast<ui::TextWidget*>(labels[i])) label->setString(lines[i]);
    }
}

}  // namespace zeko
