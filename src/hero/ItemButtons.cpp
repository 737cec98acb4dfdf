/*
 * Draws equipment, gems, props and pets as buttons that sit in a box and open their dialog on a
 * tap. A createButton call stores the item and draws it, but the button joins its box only through
 * addToBox, which the addItemIcon functions call for their users. Counts, level bars, signs and
 * frames are children of the box, not of the button, so what changes later is found by name and
 * replaced. When a count drops to zero, the box is emptied a little later through the scheduler.
 */
#include "hero/ItemButtons.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Widgets.h"
#include "hero/EquipmentRules.h"

namespace zeko {
namespace {

constexpr float kFullBoxSide = 80;
constexpr float kInsetPicture = 0.9f;
constexpr int kFaintOpacity = 160;
constexpr const char* kPlainBox = "ui/actorScene/imgUI_eqBox_0.png";
constexpr const char* kCountName = "countTextAtlas";
constexpr const char* kCountSignName = "imgX";
constexpr const char* kBetterSignName = "imgBetterSign";
constexpr const char* kFrameName = "imgFrame";

/// Stands in for what an empty slot holds: a piece without attributes.
UserEquipmentDataTable* createNothingFor(const UserEquipmentDataTable& piece) {
    auto* nothing = make<UserEquipmentDataTable>();
    nothing->setID(-1);
    // Slot and hero are taken from the piece it will be compared with, so that both sides belong
    // to the same slot of the same hero.
    nothing->setEqSortID(piece.getEqSortID());
    nothing->setCanUseHeroID(piece.getCanUseHeroID());
    return nothing;
}

/// Layer 0 lies over the icon, layer 1 under it. The frames are counted from the first star, so the star dialog,
/// which frames a stone by the stars that the piece has before it, shows the frame that the stone brings.
std::string qualityPicture(int quality, int layer) {
    // One star gives picture 0 and three give picture 2. No star would give -1, so dressBox does
    // not ask for a picture then.
    return fmt::format("ui/imgQualityFrame/imgUI_iconFrame_{}_{}.png", quality - 1, layer);
}

/// Evolved pets are larger and have to be drawn smaller to fit.
float petScale(int petID) {
    switch (petID) {
        case 101: return 0.55f;
        case 104: return 0.6f;
        case 100:
        case 103:
        case 105: return 0.65f;
        default: return 0.75f;
    }
}

// Hands the button back as its own type. The dialog parent also decides whether the icon reacts to
// touch: with null it is a mere picture.
template <class Icon>
Icon* putInBox(Icon* icon, Node* dialogParent) {
    icon->addToBox();
    if (dialogParent) {
        icon->openDialogOnTap(dialogParent);
    } else {
        icon->setTouchEnabled(false);
    }
    return icon;
}

}  // namespace

ItemButton::ItemButton(Node* box, Size boxSize, const char* name) : ParentNode_(box), BoxSize_(boxSize) {
    setName(name);
    setFixedSize(boxSize);
}

void ItemButton::addToBox() {
    // Unlike showCount, this needs the box to exist.
    setPosition(ParentNode_->getContentSize().center());
    ParentNode_->addChild(this);
}

void ItemButton::openDialogOnTap(Node* parent, ItemAccess access) {
    onClick([this, parent, access] { openDialog(parent, access); });
}

void ItemButton::showPicture(const std::string& picture, float shareOfBox) {
    loadTextureNormal(picture);
    // The size is fixed again after the picture is loaded, so that it follows the box and not the
    // picture: a share of 0.9 in a box of 80 gives 72, which leaves 4 on each side.
    setFixedSize(BoxSize_ * shareOfBox);
}

float ItemButton::getBoxScale() const {
    // Measured by width alone: 1 for a box 80 wide, 0.5 for one of 40. Offsets and scales written
    // for the full box are multiplied by it.
    return BoxSize_.width / kFullBoxSide;
}

void ItemButton::addOnTopOfBox(Node* decoration, int lift) {
    // The order grows with the number of children already there: with three in the box and a lift
    // of 6, the decoration gets 9.
    ParentNode_->addChild(decoration, ParentNode_->getChildrenCount() + lift);
}

void ItemButton::showCount(int count, float marginScale, float digitScale, Vec2 offset, bool gemSign) {
    constexpr Size kDigitCell{16, 25};
    constexpr Vec2 kMargin{4, 26};
    if (!ParentNode_) return;
    // The old number goes first, so repeated calls replace it instead of stacking up. A single
    // item shows no number, which also clears the one left from a count of 2.
    ParentNode_->removeChildByName(kCountName);
    ParentNode_->removeChildByName(kCountSignName);
    if (count <= 1) return;

    auto* digits = ui::TextAtlas::create(std::to_string(count), "ui/imgLevelNum.png", kDigitCell);
    auto* sign = ui::ImageView::create("ui/imgCountX.png");
    const Size box = ParentNode_->getContentSize();
    // The lower right corner of the digits, since both parts are anchored there. In a box of 80 by
    // 80 with a margin scale of 1 and no offset it is (76, 54).
    const Vec2 corner = Vec2(box.width, box.height) - kMargin * marginScale + offset;
    // The width before scaling: 120 in cells of 16 is 48.
    const float digitsWidth = digits->getContentSize().width;
    // A long count shrinks rather than run into the neighbouring box.
    const float scale = std::min(digitScale, corner.x / (digitsWidth + sign->getContentSize().width));
    const auto add = [&](Node* part, const char* name, Vec2 position) {
        part->setName(name);
        part->setAnchorPoint({1, 0});
        part->setPosition(position);
        part->setScale(scale);
        addOnTopOfBox(part);
    };
    add(digits, kCountName, corner);
    // The sign normally ends where the scaled digits begin: with the corner at 76, digits 32 wide
    // and a scale of 0.5, at 60. The gem variant steps back by the unscaled width, to 44, and adds
    // the offset a second time.
    add(sign, kCountSignName, gemSign ? corner - Vec2(digitsWidth, 0) + offset : corner - Vec2(digitsWidth * scale, 0));
}

// Emptying the box removes this button too, so it waits until the callers that are still working
// with the button have returned.
void ItemButton::emptyBoxSoon() {
    // By then the box may have been given to another item.
    Scheduler::post(keepAlive(this, [this] {
        // A button that was never added, or has since been taken out, leaves the box alone.
        if (ParentNode_ && getParent() == ParentNode_) ParentNode_->removeAllChildren();
    }));
}

// ---- Equipment ----

EquipmentButton* EquipmentButton::createButton(Node* box, UserEquipmentDataTable* piece, int count,
                                               ActorDataTable* hero, Size boxSize, bool isLockAttr) {
    auto* button = make<EquipmentButton>(box, boxSize);
    button->setEqData(piece);
    button->setCount(count);
    button->setActorData(hero);
    button->setIsLockAttr(isLockAttr);
    // Comes last, because it reads all that was set above: the piece for the pictures, the lock
    // flag for the level bar, the hero for the comparison.
    button->initButton();
    return button;
}

// Runs once for each button. The level bar and the best mark are added here without a name to
// remove them by, while resetButton can be called again whenever the piece changes.
void EquipmentButton::initButton() {
    showPicture(EqData_->getImgPath(), kInsetPicture);
    if (!IsLockAttr_) addLevelBar();
    if (EqData_->getIsBestQuality()) addBestMark();
    resetButton();
}

void EquipmentButton::compareWithWorn() {
    const UserEquipmentDataTable* worn = ActorData_->getEquipment(EqData_->getEqSortID());
    // An empty slot still needs something to compare with, so that the differences can be worked
    // out in the same way.
    if (!worn) worn = createNothingFor(*EqData_);
    ContrastActorEquipmentData_ = EqData_->getContrastOtherEquipment(worn);
    IsBetter_ = EqData_->isBetterEquipment(worn);
    getParentNode()->removeChildByName(kBetterSignName);
    // IsBetter_ stays true for a piece that the hero's level does not yet allow; just the sign is
    // held back.
    if (IsBetter_ && ActorData_->getLevel() >= EqData_->getNeedLevel()) addBetterSign();
}

void EquipmentButton::addBetterSign() {
    constexpr float kBobSeconds = 0.3f;
    const Vec2 bob(0, 4 * getBoxScale());
    auto* sign = ui::ImageView::create("ui/goods/imgBetterSign.png");
    sign->setName(kBetterSignName);
    sign->setAnchorPoint({0, 0});
    sign->setPosition(MsgOffsetPoint_ + Vec2(0, 54 * getBoxScale()));
    // Down and back up by the same distance, 0.6 seconds a round, so the sign does not drift from
    // its place.
    sign->runAction(act::forever(act::sequence(act::moveBy(kBobSeconds, -bob), act::moveBy(kBobSeconds, bob))));
    addOnTopOfBox(sign);
}

void EquipmentButton::addLevelBar() {
    auto* bar = ui::ImageView::create("ui/actorScene/imgUI_eqBoxLevelBar.png");
    bar->setFixedSize(getBoxSize());
    bar->setPosition(getParentNode()->getContentSize().center());
    addOnTopOfBox(bar);

    levelLabel_ = ui::TextBMFont::create({}, "fonts/zekoNormalText.fnt");
    levelLabel_->setAnchorPoint({1, 0});
    levelLabel_->setPosition({bar->getContentSize().width, 0});
    levelLabel_->setScale(0.75f * getBoxScale());
    levelLabel_->setColor({118, 8, 0});
    bar->addChild(levelLabel_, 0, "levelLabel");
}

void EquipmentButton::addBestMark() {
    constexpr float kFromCorner = 16;
    const Size box = getParentNode()->getContentSize();
    auto* mark = ui::ImageView::create("ui/actorScene/imgUI_best.png");
    mark->setFixedSize(mark->getContentSize() * getBoxScale());
    mark->setPosition({box.width - kFromCorner, box.height - kFromCorner});
    mark->setOpacity(kFaintOpacity);
    addOnTopOfBox(mark, 6);
}

void EquipmentButton::resetButton() {
    // Without a box there is nothing to dress. The label is missing when the attributes are
    // locked, as addLevelBar was skipped then.
    if (!getParentNode()) return;
    if (levelLabel_)
        levelLabel_->setString(isAtTopLevel(*EqData_) ? "【MAX】" : fmt::format("Lv{}", EqData_->getLevel()));
    // A worn piece is not weighed against itself.
    if (ActorData_ && !IsInstall_ && ActorData_->getHeroID() == EqData_->getCanUseHeroID()) compareWithWorn();
    dressBox();
}

void EquipmentButton::dressBox() {
    auto* box = dynamic_cast<ui::PictureWidget*>(getParentNode().get());
    // Boxes that are not picture widgets keep their look and get no frame either.
    if (!box) return;
    const int quality = EqData_->getQualityLevel();
    std::string picture = kPlainBox;
    int opacity = 255;
    // The order decides: the star picture is left for ordinary pieces below the top level. One
    // with two stars there gets frame picture 1 in layer 1, at an opacity of 160.
    if (!isOrdinaryPiece(*EqData_)) {
        picture = "ui/actorScene/imgUI_eqBox_3.png";
    } else if (isAtTopLevel(*EqData_)) {
        picture = "ui/actorScene/imgUI_eqBox_4.png";
    } else if (quality > 0) {
        picture = qualityPicture(quality, 1);
        opacity = kFaintOpacity;
    }
    // Pins the present size, so that the new picture does not resize the box.
    box->setFixedSize(box->getContentSize());
    if (auto* button = dynamic_cast<ui::Button*>(box)) button->loadTextureNormal(picture);
    if (auto* image = dynamic_cast<ui::ImageView*>(box)) image->loadTexture(picture);
    // Set on the renderer, so that the picture fades and not the box with the items in it. It is
    // set on each pass, which brings a faint box back to 255 when its piece no longer calls for
    // it.
    box->getRenderer()->setOpacity(opacity);

    // Removed before the check for stars, so that a frame from an earlier state does not linger on
    // a piece without any.
    box->removeChildByName(kFrameName);
    if (quality == 0) return;
    auto* frame = ui::ImageView::create(qualityPicture(quality, 0));
    frame->setFixedSize(getBoxSize());
    frame->setPosition(box->getContentSize().center());
    frame->setOpacity(kFaintOpacity);
    box->addChild(frame, 0, kFrameName);
}

void EquipmentButton::openDialog(Node* parent, ItemAccess access) {
    // The flag is true for Manage here and for pets, but true for Look with gems and props, so the
    // calls cannot be copied from one to the other unchanged.
    UserEquipmentDataTable::showMsgEvent(this, ui::TouchEventType::Ended, parent, access == ItemAccess::Manage);
}

// ---- Gems ----

GemButton* GemButton::createButton(Node* box, UserGemDataTable* gem, int count, Size boxSize) {
    auto* button = make<GemButton>(box, boxSize);
    button->setGemData(gem);
    button->setCount(count);
    button->showPicture(gem->getImgPath(), 1);
    button->resetCount();
    return button;
}

void GemButton::resetCount() {
    showCount(Count_, getBoxScale(), PropsButton::kCountScale, MsgOffsetPoint_, true);
    // At zero the number goes at once and the box is emptied soon after; at 1 the icon stays
    // without a number.
    if (Count_ <= 0) emptyBoxSoon();
}

void GemButton::openDialog(Node* parent, ItemAccess access) {
    UserGemDataTable::showMsgEvent(this, ui::TouchEventType::Ended, parent, access == ItemAccess::Look);
}

// ---- Props ----

PropsButton* PropsButton::createButton(Node* box, UserPropsDataTable* props, bool showCount, Size boxSize,
                                       float countScale) {
    auto* button = make<PropsButton>(box, boxSize);
    button->setPropData(props);
    button->setIsShowCount(showCount);
    button->setCountScaleValue(countScale);
    const int sort = props->getPropsSortID();
    const bool inset = sort == props_sort::kStarStone || sort == props_sort::kNewYear;
    button->showPicture(props->getImgPath(), inset ? kInsetPicture : 1);
    button->resetButton();
    return button;
}

void PropsButton::resetButton() {
    // With the count switched off the icon also stays in its box when the stock is used up.
    if (!IsShowCount_) return;
    showCount(PropData_->getCount(), 1, CountScaleValue_);
    if (PropData_->getCount() <= 0) emptyBoxSoon();
}

void PropsButton::openDialog(Node* parent, ItemAccess access) {
    UserPropsDataTable::showMsgEvent(this, ui::TouchEventType::Ended, parent, access == ItemAccess::Look);
}

// ---- Pets ----

PetButton* PetButton::createButton(Node* box, UserPetDataTable* pet, ActorDataTable* hero, Size boxSize) {
    auto* button = make<PetButton>(box, boxSize);
    button->setPetData(pet);
    button->setActorData(hero);
    button->resetButton();
    return button;
}

void PetButton::resetButton() {
    constexpr const char* kFigureName = "petArmature";
    // The figure is a child of the button itself, so a reset replaces it without touching the box.
    removeChildByName(kFigureName);
    Armature* figure = Armature::createPlaying(PetData_->getArmatureName());
    figure->setAnchorPoint(kAnchorCenter);
    figure->setPosition(getBoxSize().center());
    // Pet 104 in a box 40 wide is drawn at 0.6 times 0.5, which is 0.3.
    figure->setScale(petScale(PetData_->getPetID()) * getBoxScale());
    addChild(figure, 0, kFigureName);
}

void PetButton::openDialog(Node* parent, ItemAccess access) {
    UserPetDataTable::showMsgEvent(this, ui::TouchEventType::Ended, parent, access == ItemAccess::Manage);
}

// ---- Lists ----

ui::ImageView* createItemBox(float side) {
    auto* box = ui::ImageView::create(kPlainBox);
    box->setFixedSize({side, side});
    return box;
}

EquipmentButton* addItemIcon(Node* box, UserEquipmentDataTable* piece, Node* dialogParent, bool isLockAttr, int count) {
    // No hero is passed, so these icons are not compared with what is worn and carry no better
    // sign.
    return putInBox(EquipmentButton::createButton(box, piece, count, nullptr, box->getContentSize(), isLockAttr),
                    dialogParent);
}

GemButton* addItemIcon(Node* box, UserGemDataTable* gem, Node* dialogParent, int count) {
    return putInBox(GemButton::createButton(box, gem, count, box->getContentSize()), dialogParent);
}

PropsButton* addItemIcon(Node* box, UserPropsDataTable* props, Node* dialogParent, bool showCount) {
    return putInBox(PropsButton::createButton(box, props, showCount, box->getContentSize()), dialogParent);
}

PetButton* addItemIcon(Node* box, UserPetDataTable* pet, Node* dialogParent) {
    return putInBox(PetButton::createButton(box, pet, nullptr, box->getContentSize()), dialogParent);
}

void fillGemHoles(ui::ListView* list, const UserEquipmentDataTable& piece, float side, Node* dialogParent) {
    const auto addHole = [list, side](const char* picture) {
        ui::ImageView* hole = createItemBox(side);
        hole->loadTexture(picture);
        list->pushBackCustomItem(hole);
        return hole;
    };
    // Besides avoiding doubles, this lets the item count below stand for the holes drawn so far.
    // With three holes and one gem, the gem's box comes first and two empty ones follow.
    list->removeAllItems();
    for (UserGemDataTable* gem : piece.getGemList())
        addItemIcon(addHole("ui/actorScene/imgUI_eqBox_1.png"), gem, dialogParent);
    while (list->getItemCount() < piece.getHoleCount()) addHole("ui/actorScene/imgUI_eqBox_2.png");
}

}  // namespace zeko
