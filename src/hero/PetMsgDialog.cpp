/*
 * Shows one pet and lets the player take it along or leave it, sell it, unlock its automatic
 * pick-up or evolve it. init() wires the buttons once, while resetMsg() rereads the pet and runs
 * again after an unlock or an evolution. Following and selling refresh the hero screen and close
 * at once; evolving keeps the dialog open and leaves that refresh to close(). It goes through
 * askToEvolve(), doUpgrade() and playEvolution(), with payment before any change and saving before
 * the show.
 */
#include "hero/PetMsgDialog.h"

#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Widgets.h"
#include "ui/Payment.h"
#include "ui/TipDialog.h"

namespace zeko {
namespace {

constexpr int kEvolutionIngots = 200;
constexpr int kPickUpIngots = 50;

// The evolution show
constexpr int kShadeZ = 100;
constexpr uint8_t kShadeOpacity = 225;
constexpr float kFigureScale = 0.75f;
constexpr float kEntranceSeconds = 1;
// An odd number leaves the new form in sight at the end, since it starts hidden and each flicker
// swaps the two. By then it has grown to 0.75 + 9 * 0.025 = 0.975.
constexpr int kFlickers = 9;
constexpr float kFlickerSeconds = 0.2f;
constexpr float kGrowthPerFlicker = 0.025f;
constexpr float kReturnSeconds = 0.5f;

Node* addFigure(Node* stage, const std::string& armature, Vec2 position, int z, const char* name) {
    Armature* figure = Armature::createPlaying(armature);
    figure->setAnchorPoint(kAnchorCenter);
    figure->setPosition(position);
    figure->setScale(kFigureScale);
    stage->addChild(figure, z, name);
    return figure;
}

}  // namespace

PetMsgDialog* PetMsgDialog::createDialog(Node* parent, PetButton* source, bool showBottomButtons) {
    auto* dialog = make<PetMsgDialog>(parent, source, showBottomButtons);
    dialog->init();
    return dialog;
}

PetMsgDialog::PetMsgDialog(Node* parent, PetButton* source, bool showBottomButtons)
    : ItemDialog(tags::kPetMsgDialog, parent), IsShowBottomButton_(showBottomButtons), source_(source) {}

void PetMsgDialog::init() {
    dismissOthers();
    loadItemLayout("scene/petMsgDialogLayer.csb");
    const bool following = source_->getIsInstall();
    if (following) ui::child<ui::Button>(getRoot(), "btDo")->loadTextureNormal("ui/btUI_unInstall.png");
    setShown("btDo", IsShowBottomButton_);
    // A pet that follows the hero cannot be sold from here; it has to be left behind first.
    setShown("sellPanel", IsShowBottomButton_ && !following);

    // loadItemLayout() gives this button a plain dismiss(); close() first brings the hero screen
    // up to date with an evolved pet.
    onTap("btClose", [this] { close(); });
    onTap("btDo", [this] { followOrStay(); });
    onTap("btUpgrade", [this] { askToEvolve(); });
    onTap("sellPanel/btSell", [this] { sell(); });
    onTap("activationPanel/btActivation", [this] { unlockPickUp(); });
    showIcon();
    resetMsg();
}

void PetMsgDialog::showIcon() {
    Node* box = ui::child(getRoot(), "imgBox");
    exhibit(PetButton::createButton(box, getPet(), source_->getActorData(), box->getContentSize()));
}

void PetMsgDialog::resetMsg() {
    const UserPetDataTable& pet = *getPet();
    setText("titleBitmapFontLabel", pet.getName());
    setText("resistanceTypeBitmapFontLabel", pet.getTalentMsg());
    setText("valueBitmapFontLabel", pet.getTalentValueMsg());
    setText("msgBitmapFontLabel", pet.getMsg());
    setText("sellPanel/sellBitmapFontLabel", std::to_string(pet.getSellValue()));

    // Ingots spent on a mere preview would be lost.
    const bool owned = pet.getID() != 0;
    const bool picksUp = pet.getIsUnlockAutoPickUp();
    setShown("activationPanel/isPickUpedBitmapFontLabel", picksUp);
    setShown("activationPanel/imgPayIcon", !picksUp);
    setShown("activationPanel/payValueBitmapFontLabel", !picksUp);
    setShown("activationPanel/btActivation", !picksUp && owned);

    // A pet evolves once, as evolving adds kEvolutionOffset to its ID and so takes it out of this
    // range. That is why btDo, once centred below, never has to move back.
    const bool evolves = owned && pet.getPetID() < pet::kEvolutionOffset;
    setShown("btUpgrade", evolves);
    if (!evolves) ui::child(getRoot(), "btDo")->setPositionX(kDesignCenter.x);
    // Our layout puts evolving beside taking along; with taking along gone it would stand off to one side alone.
    if (!IsShowBottomButton_) ui::child(getRoot(), "btUpgrade")->setPositionX(kDesignCenter.x);
}

void PetMsgDialog::refreshKeeper() const {
    if (ItemKeeper* keeper = getKeeper()) {
        keeper->resetActorPanel();
        keeper->resetBackPagePanel();
    }
}

void PetMsgDialog::close() {
    if (isUpgraded_) refreshKeeper();
    dismiss();
}

void PetMsgDialog::sell() {
    // Removed before finishSale(), which redraws the backpack page; the pet must be gone from it
    // by then.
    UserPetDataTable::removePetData(getPet()->getID());
    finishSale(getPet()->getSellValue(), Closing::Quietly);
}

void PetMsgDialog::followOrStay() {
    ActorDataTable* hero = source_->getActorData();
    // For an icon made without a hero the button does nothing, and the dialog stays open.
    if (!hero) return;
    if (source_->getIsInstall()) {
        hero->unInstallPet(getPet());
        playEffect(sounds::kUnInstall);
    } else {
        hero->installPet(getPet());
        playEffect(sounds::kInstall);
    }
    refreshKeeper();
    dismissQuietly();
}

void PetMsgDialog::unlockPickUp() {
    // Nothing changes unless the payment goes through. The texts follow only after the flush in
    // saveThen().
    if (!payIngots(kPickUpIngots, this)) return;
    getPet()->setIsUnlockAutoPickUp(true);
    getPet()->queueUpdate({{"isUnlockAutoPickUp", 1}});
    saveThen([this] { resetMsg(); });
}

void PetMsgDialog::askToEvolve() {
    auto* question = IconTipDialog::createDialog(
        CommonUtil::GetTextValue("petUpgradeTitle"), CommonUtil::GetTextValue("petUpgradeMsg"),
        "ui/goods/equipment/0/0-0.png", "ui/btUI_evolution.png", [this] {
            if (payIngots(kEvolutionIngots, this, {.toastKey = "noCoinToFindTreasure", .toastFirst = true}))
                doUpgrade();
        });
    Node* box = ui::child(question, "mainPanel/imgIconBox");
    // Swaps the picture given above for the icon of the evolved form, a preview without a dialog
    // parent, so that it takes no touches.
    box->removeChildByName("iconImageView");
    addItemIcon(box, UserPetDataTable::createPreview(getPet()->getPetID() + pet::kEvolutionOffset), nullptr);
    question->show(this);
}

void PetMsgDialog::doUpgrade() {
    UserPetDataTable* pet = getPet();
    // Copied before the ID changes, since the show still needs the form that is about to go.
    const std::string oldArmature = pet->getArmatureName();
    isUpgraded_ = true;
    ui::child(getRoot(), "imgBox")->removeAllChildren();
    pet->setPetID(pet->getPetID() + pet::kEvolutionOffset);
    pet->updateData();
    pet->queueUpdate({{"petID", pet->getPetID()}});
    source_->resetButton();
    saveThen([this, oldArmature] { playEvolution(oldArmature); });
}

/// The pet steps out into the dark, flickers between its two forms, and returns to its box in the new one.
void PetMsgDialog::playEvolution(const std::string& oldArmature) {
    ui::Layout* shade = addBackdrop(kShadeOpacity);
    shade->setName("bgShowLayout");
    shade->setLocalZOrder(kShadeZ);
    shade->setOpacity(0);
    shade->runAction(act::fadeIn(kEntranceSeconds));

    Node* box = ui::child(getRoot(), "imgBox");
    PetButton* newIcon = PetButton::createButton(box, getPet(), source_->getActorData(), box->getContentSize());
    newIcon->setTouchEnabled(false);
    // In its box from the start, but hidden until finish() removes the returned figure and lets
    // the icon take its place.
    newIcon->setVisible(false);
    newIcon->addToBox();

    const Vec2 home = box->getPosition();
    Node* before = addFigure(this, oldArmature, home, kShadeZ + 1, "oldPetArmature");
    // Waits hidden in the middle, where the old form arrives just as the flickering begins.
    Node* after = addFigure(this, getPet()->getArmatureName(), kDesignCenter, kShadeZ + 2, "newPetArmature");
    after->setVisible(false);
    before->runAction(act::moveTo(kEntranceSeconds, kDesignCenter));

    const auto flicker = [before, after] {
        // Reads the new form's state before the next line flips it, so one of the two is visible
        // after each call. The other way round, both would show or both would hide.
        before->setVisible(after->isVisible());
        after->setVisible(!after->isVisible());
        after->setScale(after->getScale() + kGrowthPerFlicker);
    };
    const auto goHome = [shade, after, home] {
        shade->runAction(act::fadeOut(kReturnSeconds));
        after->runAction(act::spawn(act::scaleTo(kReturnSeconds, kFigureScale), act::moveTo(kReturnSeconds, home)));
    };
    const auto finish = [this, shade, before, after, newIcon] {
        for (Node* prop : {static_cast<Node*>(shade), before, after}) prop->removeFromParent();
        newIcon->setVisible(true);
        resetMsg();
    };
    // Runs on the dialog, since finish() removes the shade and both figures. The entrance takes 1
    // second, nine flickers 1.8 and the way home 0.5, so the icon and the new texts appear after
    // 3.3 seconds.
    runAction(act::sequence(act::delay(kEntranceSeconds), act::repeat(act::after(kFlickerSeconds, flicker), kFlickers),
                            act::call(goHome), act::after(kReturnSeconds, finish)));
}

}  // namespace zeko
