/*
 * Runs the hero screen by joining three things: the selected hero's panel, the boxes around him
 * and the backpack. Nearly everything shown depends on selHeroIndex_ and changeMode_, so a handler
 * changes one of these or the stored data and then calls the reset methods that redraw from them.
 * Resetting the actor panel covers title, tab, attributes, figure and boxes, while the backpack is
 * rebuilt separately. Guides are checked after a redraw, because they point at icons that the
 * redraw creates.
 */
#include "hero/ActorMainScene.h"

#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/UserDataTable.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Widgets.h"
#include "hero/ActorDressUpDialog.h"
#include "hero/ActorTitleSelDialog.h"
#include "hero/Backpack.h"
#include "hero/HeroPreview.h"
#include "hero/ItemButtons.h"
#include "hero/RisingBanners.h"

namespace zeko {
namespace {

constexpr int kDressUpStage = 10;
constexpr int kStrengthenedTalk = 3008;
constexpr Vec2 kPreviewPosition{281, 360};

}  // namespace

// Defined here because the header only declares Backpack, and unique_ptr needs the complete type
// to destroy it.
ActorMainScene::ActorMainScene() = default;
ActorMainScene::~ActorMainScene() = default;

ActorMainScene* ActorMainScene::createScene(Node* from, int heroIndex) {
    auto* screen = make<ActorMainScene>();
    screen->openScreen(from, "scene/actorScene.csb", true);
    screen->initScene(heroIndex);
    return screen;
}

// The order matters. The hero index is resolved before anything reads it, the backpack exists
// before its page is reset, and the boxes are filled before checkOptTip searches them for icons.
void ActorMainScene::initScene(int heroIndex) {
    selHeroIndex_ = resolveHeroIndex(heroIndex);
    initButtons();
    initSlots();
    initBackpack();
    startVxGuide();
    resetActorPanel();
    resetBackPagePanel();
    checkOptTip();
}

void ActorMainScene::initButtons() {
    Node* root = getRootNode();
    initHeroTabs([this](int heroIndex) { selectHero(heroIndex); });
    onTap(root, "showSZPanel", [this] { toggleCostume(); });
    onTap(root, "btDesignation", [this] { openTitles(); });
    onTap(root, "btDressUp", [this] { openDressUp(); });
    onTap(root, "btChangeMode", [this] {
        changeMode();
    })->setVisible(UserDataTable::player()->getStageID() >= kVxStage);
}

// The talk follows when the screen lies over the world map, the strengthening guide began on this
// visit and the first-time check passes. That check comes last, so it isn't made at all unless the
// other two hold.
void ActorMainScene::releasedScene() {
    closeScreen([this] {
        if (isOverWorldMap() && isUpgradeTeachShown_ && flags::isFirstTime(keys::kIsFinishQiangHuaTeachDialogue)) {
            returnToWorldMapWithTalk(kStrengthenedTalk);
        } else {
            returnToOpener();
        }
    });
}

void ActorMainScene::onScreenAboveClosed() {
    HeroScreenBase::onScreenAboveClosed();
    resetActorAttr();
    resetBackPagePanel();
}

// ---- The buttons ----

void ActorMainScene::selectHero(int heroIndex) {
    removeSpotlight();
    // exchange stores the new index and hands back the old one. A tap on the tab already selected
    // therefore rebuilds nothing, but it still counts as the tab step of the rank-up guide below.
    if (std::exchange(selHeroIndex_, heroIndex) != heroIndex) {
        resetActorPanel();
        resetBackPagePanel();
    }
    if (flags::isSet(keys::kIsFinishShengJieOpt)) return;
    // Set before the check, so that checkOptTip goes past the pointer to the other hero and on to
    // this hero's clothes.
    isHeroTabTip_ = true;
    checkOptTip();
}

void ActorMainScene::changeMode() {
    removeSpotlight();
    changeMode_ = changeMode_ == Mode::Equipment ? Mode::VX : Mode::Equipment;
    resetActorPanel();
    // Comes after the panel reset, since the VX icon that the guide points at exists only once the
    // boxes have been refilled.
    if (UserDataTable::player()->getStageID() == kVxStage) checkOptTip();
}

void ActorMainScene::toggleCostume() {
    const std::string key = keys::isShowSZ(selHeroIndex_);
    UserDefault::getInstance()->setBool(key, !flags::isSet(key));
    // The check box is set from the stored flag in there, so the figure and the switch can't
    // disagree.
    resetActorSpine();
}

void ActorMainScene::openTitles() {
    auto* dialog = ActorTitleSelDialog::createDialog(selHeroIndex_);
    // The title dialog only stores the choice and knows nothing of this scene, so the label is
    // read again when it closes.
    dialog->setCloseCallback([this] { resetTitle(); });
    dialog->show(this);
}

void ActorMainScene::openDressUp() {
    if (UserDataTable::player()->getStageID() < kDressUpStage) {
        return CommonUtil::showToast(CommonUtil::GetTextValue("lockDressUpTip"));
    }
    ActorDressUpDialog::createDialog(this)->show(this);
}

// ---- The hero ----

void ActorMainScene::resetActorPanel() {
    resetTitle();
    markHeroTab(selHeroIndex_);
    resetActorAttr();
    // Both views are drawn on freshly cleared boxes: each adds icons, and the VX view also moves
    // and enlarges the boxes.
    clearSlots();
    changeMode_ == Mode::Equipment ? showWornItems() : showVxPieces();
}

/// Also when the title list closes, so that a hero without a title reads 【空】 there too, rather than nothing.
void ActorMainScene::resetTitle() {
    const std::string title = UserDefault::getInstance()->getString(keys::actorUseTitle(selHeroIndex_));
    setText(getRootNode(), "designationBitmapFontLabel", title.empty() ? "【空】" : title);
}

void ActorMainScene::resetActorAttr() {
    Node* root = getRootNode();
    ActorDataTable& hero = *getSelActorData();
    // Brings the hero's values up to date before the figure, level and attributes below are read.
    hero.updateData();
    resetActorSpine();

    std::string level = fmt::format("Lv. {}", hero.getLevel());
    if (changeMode_ == Mode::VX) level += "  " + CommonUtil::GetTextValue("vx_status");
    setText(root, "levelBitmapFontLabel", level);
    // At least 1, so a hero with no further experience to gain doesn't cause a division by zero.
    // With 50 of 200 points the bar stands at 25 percent.
    const auto neededExp = static_cast<float>(std::max(hero.getUpgradeExpValue(), 1));
    ui::child<ui::LoadingBar>(root, "expBar")->setPercent(static_cast<float>(hero.getExpValue()) / neededExp * 100);
    // In the VX view too: a switch of hero there would otherwise leave the other hero's fighting value standing.
    setText(root, "fightingBitmapFontLabel",
            CommonUtil::GetTextValue("fightingTitle") + std::to_string(hero.getFightingValue()));

    // Each name is the stem of a label, so "hp" fills attrPanel/hpBitmapFontLabel. Hit and miss
    // are cast to int, which drops any fraction.
    const std::pair<const char*, int> attributes[] = {
        {"hp", hero.getHPValue()},
        {"mp", hero.getMPValue()},
        {"pAttack", hero.getPAttackValue()},
        {"sAttack", hero.getSAttackValue()},
        {"pDefense", hero.getPDefenseValue()},
        {"sDefense", hero.getSDefenseValue()},
        {"hit", static_cast<int>(hero.getHitValue())},
        {"miss", static_cast<int>(hero.getMissValue())},
    };
    for (const auto& [name, value] : attributes) {
        setText(root, fmt::format("attrPanel/{}BitmapFontLabel", name), std::to_string(value));
    }
}

void ActorMainScene::resetActorSpine() {
    Node* root = getRootNode();
    ActorDataTable& hero = *getSelActorData();
    const UserEquipmentDataTable* costume = hero.getEquipment(eq_sort::kCostume);
    const bool showsCostume = costume && flags::isSet(keys::isShowSZ(selHeroIndex_));
    // The VX view writes its caption where the switch stands, and shows no costume whatever the switch says.
    ui::child(root, "showSZPanel")->setVisible(costume && changeMode_ == Mode::Equipment);
    ui::child<ui::CheckBox>(root, "showSZPanel/showSZCheckBox")->setSelected(showsCostume);

    // The VX view comes first, then a costume that is owned and switched on, and last the plain
    // figure. Only the plain figure is dressed in the looks from the dress-up dialog or the worn
    // equipment.
    SkeletonAnimation* figure = nullptr;
    if (changeMode_ == Mode::VX) {
        figure = createHeroPreview(selHeroIndex_, HeroSkins::kSlayMode);
    } else if (showsCostume) {
        figure = createCostumePreview(selHeroIndex_, costume->getEqLevelID());
    } else {
        figure = createHeroPreview(selHeroIndex_);
        HeroSkins::chosen(hero, selHeroIndex_).dress(*figure);
    }
    figure->setPosition(kPreviewPosition);
    // The old figure is found by the name of the new one, so it has to go before the new one is
    // added.
    root->removeChildByName(figure->getName());
    root->addChild(figure);
}

void ActorMainScene::showInstallMsg(UserEquipmentDataTable* difference) {
    if (difference) showChangeBanners(getRootNode(), *difference);
}

// ---- The backpack ----

void ActorMainScene::initBackpack() {
    Node* panel = ui::child(getRootNode(), "backPackPanel");
    backpack_ = std::make_unique<Backpack>(panel, [this](ItemButton* icon) { onBackpackItemTapped(icon); });
    for (const auto& [button, step] : {std::pair{"btPrevious", -1}, std::pair{"btNext", 1}}) {
        // The init capture gives each button its own copy of the step, which outlives the loop.
        onTap(panel, button, [this, step = step] {
            if (backpack_->turnPage(step)) resetBackPagePanel();
        });
    }
    // One button with two roles: the first tap enters sale mode, and a tap in sale mode sells what
    // is ticked.
    onTap(panel, "btOneKeySell", [this] { backpack_->getIsOneKeySell() ? sellTickedItems() : setSaleMode(true); });
    onTap(panel, "cancleButton", [this] { setSaleMode(false); });
}

void ActorMainScene::resetBackPagePanel() {
    backpack_->rebuild(getSelActorData());
    // Has to follow the rebuild, because the guide points at one of the icons just made.
    checkWearGuide();
}

std::vector<ItemButton*> ActorMainScene::getBackpackIcons() const {
    return backpack_->getIcons();
}

void ActorMainScene::onBackpackItemTapped(ItemButton* icon) {
    if (!backpack_->getIsOneKeySell()) return openItem(icon);
    if (!acceptsTaps()) return;
    removeSpotlight();
    if (!backpack_->toggle(icon)) CommonUtil::showToast("成长型装备无法出售");
}

void ActorMainScene::openItem(ItemButton* icon) {
    if (!acceptsTaps()) return;
    removeSpotlight();
    // Stones and tokens are spent from the dialogs of equipment; only pills and New Year items have a use of their own.
    const auto* props = dynamic_cast<PropsButton*>(icon);
    // The 0 for an icon that isn't a prop decides nothing, as such icons are usable anyway.
    const int sort = props ? props->getPropData()->getPropsSortID() : 0;
    const bool usable = !props || sort == props_sort::kPill || sort == props_sort::kNewYear;
    icon->openDialog(this, usable ? ItemAccess::Manage : ItemAccess::Look);
}

void ActorMainScene::setSaleMode(bool on) {
    // Set before the rebuild, which reads it to decide whether the icons get check boxes. Ticks
    // made by hand are lost in that rebuild.
    backpack_->setIsOneKeySell(on);
    resetBackPagePanel();
}

void ActorMainScene::sellTickedItems() {
    const std::optional<int> gold = backpack_->removeTickedItems();
    // No value means that nothing was ticked, which is different from a sale that brings 0 gold.
    if (!gold) return CommonUtil::showToast("请选择要出售的物品");
    UserDataTable::player()->addGold(*gold);
    UserDataTable::queueMoney();
    // Taps stay off until the flush ends. The sold rows are already gone by now, but their icons
    // stand in the boxes until setSaleMode rebuilds the page.
    setIsTouchButtonEnabel(false);
    flushThen([this, gold] {
        setIsTouchButtonEnabel(true);
        showSellGold(*gold);
        resetTopPanel();
        setSaleMode(false);
    });
}

void ActorMainScene::showSellGold(int gold) {
    playEffect(sounds::kDropEquipment);
    showSaleBanner(getRootNode(), gold);
}

}  // namespace zeko
