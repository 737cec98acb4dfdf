/*
 * Plays a talk as a stack of speech panels, one line for each tap. `initMsg` pushes the earlier
 * panels up and adds the new one; after the last line the panels slide out and the dialog is
 * dismissed. `checkShowDialogue` starts such a talk and pauses the screen below, which `dismiss`
 * resumes. `showTeachTipDialogue` does without the dialog and shows a single line as a tip.
 */
#include "tutorial/DialogueDialog.h"

#include <ranges>

#include "app/CommonUtil.h"
#include "data/BossDataTable.h"
#include "data/EnemyDataTable.h"
#include "data/PetBaseDataTable.h"
#include "data/SqliteUtil.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/skeleton/Armature.h"
#include "menus/MainScene.h"
#include "tutorial/SpeechPanel.h"

namespace zeko {
namespace {

using speech::Side;

constexpr int kNarrator = -1;
// Speaker IDs are split into bands, and the rest above the start of a band is the ID in its table:
// 1007 is enemy 7, 2003 boss 3, 3005 pet 5. Lower IDs have a picture as their portrait.
constexpr int kFirstEnemySpeaker = 1000;
constexpr int kFirstBossSpeaker = 2000;
constexpr int kFirstPetSpeaker = 3000;

/// The world map takes its guidance up again after a talk of any earlier event.
constexpr int kFirstUnguidedEvent = 1000;

constexpr const char* kLeftPanelName = "leftLayer";
constexpr const char* kRightPanelName = "rightLayer";
constexpr float kPanelY = 120;

Side sideOf(const DialogueDataTable& line) {
    return line.getDir() == 0 ? Side::Left : Side::Right;
}

/// The rig of an enemy, boss or pet, looking into the panel. Null when the table has no such row.
Node* createFigure(const DialogueDataTable& line) {
    constexpr float kBossScale = 0.75f;
    const auto stand = [&line](const auto* row, float scale, bool isDrawnFacingRight) -> Node* {
        if (!row) return nullptr;
        auto* figure = Armature::createPlaying(row->getArmatureName());
        const bool looksRight = sideOf(line) == Side::Left;
        // A negative x scale mirrors the rig. A speaker on the left looks right, so one that is
        // drawn facing left is flipped there.
        figure->setScale(looksRight == isDrawnFacingRight ? scale : -scale, scale);
        return figure;
    };
    const int id = line.getActorID();
    // The highest band is tested first, as an ID of 3005 would pass the lower tests as well.
    if (id >= kFirstPetSpeaker) return stand(PetBaseDataTable::findDataByPetID(id - kFirstPetSpeaker), 1, true);
    if (id >= kFirstBossSpeaker)
        return stand(BossDataTable::getBossDataByLevel(id - kFirstBossSpeaker, 1), kBossScale, true);
    const auto* enemy = EnemyDataTable::getEnemyDataByLevel(id - kFirstEnemySpeaker, 1);
    // The row is tested here too, because its direction is read before `stand` can turn a null row
    // away.
    return stand(enemy, 1, enemy && enemy->getInitDir() != 0);
}

Node* createPanel(const DialogueDataTable& line) {
    const Side side = line.getActorID() == kNarrator ? Side::Center : sideOf(line);
    Node* panel = speech::createPanel(side, line.getActorName(), line.getMsg());
    if (line.getActorID() >= kFirstEnemySpeaker) {
        speech::setPortrait(panel, createFigure(line));
    } else {
        speech::setPortrait(panel, line.getImgPath());
    }

    const float border = CommonUtil::getScreenBorderSpacing();
    if (side == Side::Center) {
        panel->setPosition({kDesignCenter.x, kPanelY});
    } else {
        panel->setName(side == Side::Left ? kLeftPanelName : kRightPanelName);
        // Side panels move outwards by the screen border: with a border of 40 the left one stands
        // at x -40.
        panel->setPosition({side == Side::Left ? -border : kDesignSize.width + border, kPanelY});
    }
    return panel;
}

}  // namespace

DialogueDialog* DialogueDialog::createDialog(RowList<DialogueDataTable> rows) {
    auto* dialog = make<DialogueDialog>(std::move(rows));
    dialog->initDialog();
    return dialog;
}

DialogueDialog::DialogueDialog(RowList<DialogueDataTable> rows)
    : KZDialogBase(tags::kDialogueDialog), dialogueList_(std::move(rows)) {}

void DialogueDialog::initDialog() {
    // A tap that was meant for the screen below must not skip the first line.
    constexpr float kDeafSeconds = 0.5f;
    onTap(addBackdrop(0), [this] { showNextLine(); });
    runAction(act::after(kDeafSeconds, [this] { isListening_ = true; }));
    initMsg();
}

void DialogueDialog::initMsg() {
    constexpr float kRise = 180;
    constexpr float kRiseOverPortrait = 280;
    // Needs at least one row. `checkShowDialogue` does not open the dialog for an empty talk.
    const DialogueDataTable& line = *dialogueList_[msgIndex_];
    // A panel on the same side as the last one needs more room, to clear the portrait. For lines
    // on the left, left and right, the first panel rises by 280 and then 180, 460 in all.
    const float rise = line.getDir() == lastDir_ ? kRiseOverPortrait : kRise;
    for (Node* earlier : dialogueLayerList_) earlier->runAction(act::moveBy(0.25f, {0, rise}));
    // After the narrator neither 0 nor 1 matches, so the next line gets the smaller rise.
    lastDir_ = line.getActorID() == kNarrator ? -1 : line.getDir();

    dialogueLayerList_.push_back(createPanel(line));
    addChild(dialogueLayerList_.back());
}

void DialogueDialog::showNextLine() {
    if (++msgIndex_ < dialogueList_.size()) return initMsg();
    isListening_ = false;
    slideOut();
}

void DialogueDialog::slideOut() {
    constexpr float kDistance = 600;
    for (Node* panel : std::views::reverse(dialogueLayerList_)) {
        // Each panel takes its own time, so they do not leave in step: a draw of 3 gives 0.65
        // seconds.
        const float seconds = 0.5f + 0.05f * static_cast<float>(CommonUtil::getRand(0, 5));
        const Vec2 away(panel->getName() == kLeftPanelName ? -kDistance : kDistance, 0);
        panel->runAction(act::sequence(act::ease(Ease::BackIn, act::moveBy(seconds, away)), act::call([this, panel] {
                                           // The end of the first panel's slide closes the dialog,
                                           // so this happens once however many panels there are. A
                                           // narrator's panel has no name and leaves to the right.
                                           if (panel == dialogueLayerList_.front()) dismiss();
                                       })));
    }
}

void DialogueDialog::dismiss() {
    // A second call while the first is pending does nothing, so the parent is resumed once.
    if (std::exchange(isLeaving_, true)) return;
    // Put off because the call can come from an action of a panel inside this dialog, which should
    // not be torn down while that action runs.
    Scheduler::post(keepAlive(this, [this] {
        Node* parent = getParent();
        if (!parent) return;
        auto* worldMap = dynamic_cast<MainScene*>(parent);
        if (worldMap && dialogueList_.front()->getEventID() < kFirstUnguidedEvent) worldMap->checkMenuTip();
        parent->resume();
        KZDialogBase::dismiss();
    }));
}

// Answers whether there is a talk, before the dialog appears. On false `done` is not called, so
// the caller has to go on by itself. The parent is held by reference until the posted call has
// run.
bool SqliteUtil::checkShowDialogue(int stageID, int eventID, Node* parent, const std::function<void()>& done) {
    auto rows = DialogueDataTable::getTalk(stageID, eventID);
    if (rows.empty()) return false;
    Scheduler::post([rows = std::move(rows), host = RefPtr(parent), done] {
        host->pause();
        auto* dialog = DialogueDialog::createDialog(rows);
        dialog->setCloseCallback(done);
        dialog->show(host);
    });
    return true;
}

void SqliteUtil::showTeachTipDialogue(int stageID, int eventID, Node* parent, Vec2 offset) {
    const auto rows = DialogueDataTable::getTalk(stageID, eventID);
    if (rows.empty()) return;
    // Of several rows just the last is shown. Nothing is paused, and an empty talk shows no tip.
    const DialogueDataTable& line = *rows.back();
    speech::showTip(parent, sideOf(line), line.getImgPath(), line.getActorName(), line.getMsg(), offset);
}

}  // namespace zeko
