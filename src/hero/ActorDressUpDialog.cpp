/*
 * Shows one hero on a live preview while arrows step through the looks of his head, clothes and
 * weapon. The looks are loaded from UserDefault, clamped to the range open to this hero and then
 * changed in memory alone. Confirming writes them back, and closing by the other button writes
 * nothing. The scene that opened the dialog redraws its own figure once the save is flushed.
 */
#include "hero/ActorDressUpDialog.h"

#include <algorithm>

#include "app/CommonUtil.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Widgets.h"
#include "hero/ActorMainScene.h"
#include "hero/HeroPreview.h"
#include "shop/GiftPacks.h"

namespace zeko {
namespace {

// Looks count from 0, so six are open to everyone. The first outfit gift of the hero adds index 6.
constexpr int kLastFreeLook = 5;

struct Choice {
    std::string (*key)(int heroID);
    const char* titleKey;
};
/// By body part.
constexpr Choice kChoices[] = {{keys::actorSelHeadID, "headDressUpTitle"},
                               {keys::actorSelClothesID, "clothesDressUpTitle"},
                               {keys::actorSelWeaponID, "weaponDressUpTitle"}};

}  // namespace

ActorDressUpDialog* ActorDressUpDialog::createDialog(ActorMainScene* scene) {
    auto* dialog = make<ActorDressUpDialog>();
    dialog->setFromScene(scene);
    // Has to be set before initDialog, which uses it for the preview, the gift and the stored
    // keys.
    dialog->heroID_ = scene->getSelActorData()->getHeroID();
    dialog->initDialog();
    return dialog;
}

void ActorDressUpDialog::initDialog() {
    dismissOthers();
    root_ = loadContent("scene/actorReplaceEqDialogLayer.csb", DialogActionType::Fade);
    onTap(root_, "btClose", [this] { dismiss(); });
    onTap(root_, "btDo", [this] { confirm(); });

    actorSpine_ = createHeroPreview(heroID_);
    actorSpine_->setPosition({355, 259});
    actorSpine_->setScale(1.25f);
    root_->addChild(actorSpine_);

    maxIndex_ = kLastFreeLook + (gift::isTaken(gift::kFirstOutfit + heroID_) ? 1 : 0);
    for (int part = 0; part < BodyPartCount; ++part) {
        // -1 is stored while the look follows the worn equipment.
        looks_[part] = std::clamp(UserDefault::getInstance()->getInt(kChoices[part].key(heroID_)), 0, maxIndex_);
        onTap(root_, fmt::format("btPrevious_{}", part), [this, part] { turnLook(part, -1); });
        onTap(root_, fmt::format("btNext_{}", part), [this, part] { turnLook(part, 1); });
    }
    resetActorSpine();
}

void ActorDressUpDialog::turnLook(int part, int step) {
    const int count = maxIndex_ + 1;
    // Adding count keeps the remainder from going negative. With six looks, stepping back from 0
    // gives (0 - 1 + 6) % 6 = 5, and stepping on from 5 gives 12 % 6 = 0.
    looks_[part] = (looks_[part] + step + count) % count;
    resetActorSpine();
}

void ActorDressUpDialog::resetActorSpine() {
    // The order here is weapon, clothes, head, the reverse of BodyPart.
    HeroSkins::numbered(looks_[Weapon], looks_[Clothes], looks_[Head]).dress(*actorSpine_);
    actorSpine_->setAnimation("waiting", true);
    for (int part = 0; part < BodyPartCount; ++part) {
        ui::child<ui::TextWidget>(root_, fmt::format("bodyTypeBitmapFontLabel_{}", part))
            ->setString(fmt::format("{}（{}）", CommonUtil::GetTextValue(kChoices[part].titleKey), looks_[part] + 1));
    }
}

void ActorDressUpDialog::confirm() {
    // Stays off from here on, so a second tap can't start another save while the flush is pending.
    ui::child(root_, "btDo")->setTouchEnabled(false);
    for (int part = 0; part < BodyPartCount; ++part) {
        // Parts that were not turned are written too. One stored as -1 was shown as look 0 and is
        // now fixed at 0.
        UserDefault::getInstance()->setInt(kChoices[part].key(heroID_), looks_[part]);
    }
    flushThen([this] {
        if (auto* scene = getOpener<ActorMainScene>()) scene->resetActorSpine();
        dismiss();
    });
}

}  // namespace zeko
