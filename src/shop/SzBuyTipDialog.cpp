/*
 * Shows a hero performing in an outfit next to a buy and a close button. `initDialog` picks the
 * hero, names the outfit pack and adds the figure, whose animations are queued again every eight
 * seconds. The two buttons share `touchButton`, which differs just in the closure it is given.
 */
#include "shop/SzBuyTipDialog.h"

#include "data/ItemIds.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Widgets.h"
#include "hero/HeroPreview.h"
#include "shop/GiftPacks.h"

namespace zeko {
namespace {

/// Of the changes of animation that the show makes, these are cross-faded.
void setMixes(SkeletonAnimation* hero, bool hasCombo) {
    constexpr float kMixSeconds = 0.2f;
    hero->setMix("waiting", "running", kMixSeconds);
    if (!hasCombo) return;
    hero->setMix("attackOne", "attackTwo", kMixSeconds);
    hero->setMix("attackTwo", "attackThree", kMixSeconds);
}

// Appends to what is already queued. A hero without the combo repeats the first attack in place of
// the second and third. The show ends in a looping wait, which lasts until the next round is
// added.
void queueShow(SkeletonAnimation* hero, bool hasCombo) {
    constexpr float kLoopSeconds = 3;
    hero->addAnimation("running", true, kLoopSeconds);
    hero->addAnimation("attackOne", false, kLoopSeconds);
    hero->addAnimation(hasCombo ? "attackTwo" : "attackOne", false);
    hero->addAnimation(hasCombo ? "attackThree" : "attackOne", false);
    hero->addAnimation("downAttack", false);
    hero->addAnimation("waiting", true);
}

Node* createShow(int heroID) {
    constexpr float kShowSeconds = 8;
    const bool hasCombo = heroID == kHeroOne;
    SkeletonAnimation* hero = createHeroPreview(heroID, "eq6");
    hero->setPosition({475, 327});
    setMixes(hero, hasCombo);
    queueShow(hero, hasCombo);
    // The action runs on the hero itself, so the captured pointer is used only while the hero
    // exists.
    hero->runAction(act::forever(act::after(kShowSeconds, [hero, hasCombo] { queueShow(hero, hasCombo); })));
    return hero;
}

}  // namespace

SzBuyTipDialog* SzBuyTipDialog::createDialog(int heroIndex, Callback buy, Callback close) {
    auto* dialog = make<SzBuyTipDialog>();
    dialog->initDialog(heroIndex, std::move(buy), std::move(close));
    return dialog;
}

void SzBuyTipDialog::initDialog(int heroIndex, Callback buy, Callback close) {
    // Any index other than the first hero's means the second hero.
    const int heroID = heroIndex == kHeroOne ? kHeroOne : kHeroTwo;
    setIsCallBackFun(true);
    Node* root = loadContent("scene/szBuyTipDialogLayer.csb");
    root->setName("mainPanel");
    ui::child<ui::TextWidget>(root, "titleBitmapFontLabel")->setString(gift::nameOf(gift::kFirstOutfit + heroID));
    root->addChild(createShow(heroID));
    onTap(root, "btDo", [this, buy = std::move(buy)] { touchButton(buy); });
    onTap(root, "btClose", [this, close = std::move(close)] { touchButton(close); });
}

void SzBuyTipDialog::touchButton(const Callback& callBack) {
    // An empty closure is skipped, since calling one would throw. The closure runs while the
    // dialog is still open.
    if (callBack) callBack();
    dismiss();
}

}  // namespace zeko
