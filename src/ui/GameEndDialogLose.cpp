#include "app/Channel.h"
#include "app/MusicManager.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/SqliteUtil.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"
#include "hero/ActorMainScene.h"
#include "hero/DrugScene.h"
#include "hero/SkillScene.h"
#include "shop/GiftDialog.h"
#include "shop/StoreScene.h"
#include "ui/GameEndDialog.h"
#include "ui/GiftButton.h"
#include "ui/Spotlight.h"

namespace zeko {
namespace {

constexpr int kComfortGift = gift::kPower;

void stepAside(Node* node, float distance) {
    node->runAction(act::ease(Ease::BackOut, act::moveBy(0.75f, {-distance, 0})));
}

/// From `overhang` beyond the screen's width to `inset` inside the design area's right edge, whatever the screen's
/// width. Moved a fixed distance in from where it starts instead, the wide rows of our layout would end up cut off by
/// the screen's edge on a wide screen.
void slideIn(Node* node, float overhang, float inset, float delay) {
    const Vec2 home(kDesignSize.width - inset, node->getPositionY());
    node->setPositionX(CommonUtil::getVisibleSize().width + overhang);
    node->runAction(act::sequence(act::delay(delay), act::ease(Ease::BackOut, act::moveTo(0.5f, home))));
}

}  // namespace

void GameEndDialog::initLosePage() {
    constexpr int kLastTaughtStage = 3;
    onTap(root_, "btEquipment", [this] {
        Spotlight::remove(this);
        addChild(ActorMainScene::createScene(this));
    });
    onTap(root_, "btDrug", [this] { addChild(DrugScene::createScene(this)); });
    onTap(root_, "btBuff", [this] { addChild(StoreScene::createScene(this, StoreScene::kBoostTab)); });
    onTap(root_, "btSkill", [this] { addChild(SkillScene::createScene(this)); });
    initGiftButton(root_, kComfortGift, this);
    auto* help = ui::child<ui::Button>(root_, "btHelp");
    onTap(help, [this] { revealShortcuts(); });

    if (UserDefault::getInstance()->getInt(keys::kBianQiangTeachID) == 0 &&
        fightScene_->getStageID() <= kLastTaughtStage) {
        showHelpSpotlight(help);
    } else {
        // This page is not shown yet, so the gift page takes the shift of a wide screen, which this page gets itself.
        KZDialogBase* gift = openComfortGift();
        gift->setPositionX(gift->getPositionX() - CommonUtil::getScreenBorderSpacing());
    }
}

void GameEndDialog::showHelpSpotlight(ui::Button* help) {
    constexpr int kBecomeStrongerTip = 2008;
    UserDefault::getInstance()->setInt(keys::kBianQiangTeachID, 1);
    playEffect("audio/optBianQiangSound.mp3");
    Spotlight spotlight = Spotlight::fromBelowRight(help, false);
    spotlight.tipID = kBecomeStrongerTip;
    spotlight.pointerGap = {};
    spotlight.show(this);
    // The pointer comes out from under the button that it points at.
    getChildByName("imgLocalTip")->setGlobalZOrder(0);
}

void GameEndDialog::revealShortcuts() {
    constexpr int kComfortTalk = 3001;
    constexpr float kStagger = 0.2f;
    ui::Widget* help = ui::child(root_, "btHelp");
    Spotlight::remove(this, help);
    help->setTouchEnabled(false);
    help->runAction(act::fadeOut(0.25f));
    stepAside(ui::child(root_, "btAgain"), 200);
    stepAside(ui::child(root_, "btBack"), 150);
    stepAside(ui::child(root_, "imgTitle"), 100);

    float delay = 0.1f;
    for (const char* name : {"btEquipment", "btDrug", "btBuff", "btSkill"}) {
        ui::Widget* shortcut = ui::child(root_, name);
        shortcut->setVisible(true);
        slideIn(shortcut, 0, 380, std::exchange(delay, delay + kStagger));
    }
    ui::Widget* gift = ui::child(root_, "btGift_1");
    gift->setVisible(channel::hasGifts());
    slideIn(gift, 40, 300, delay);

    if (flags::isFirstTime(keys::isShowedGift(kComfortGift))) {
        SqliteUtil::getInstance()->checkShowDialogue(kComfortTalk, -1, this, [this] { openComfortGift(); });
    }
}

KZDialogBase* GameEndDialog::openComfortGift() {
    KZDialogBase* gift = GiftDialog::createDialog(this, kComfortGift);
    gift->show(this);
    return gift;
}

}  // namespace zeko
