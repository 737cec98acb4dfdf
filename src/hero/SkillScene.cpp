/*
 * Lists one hero's skills and lets the player learn them for gold or soar active ones for ingots.
 * initActorData rebuilds the list for heroIndex_, and createRow binds each row to its skill. study
 * and soar then follow the same path: pay, change the skill in memory, queue the update, and
 * refresh the top panel and that row after the flush. A guide to the first lesson is woven in:
 * isTaught picks the row, guideStudy lights its button, and study goes on to point at the close
 * button.
 */
#include "hero/SkillScene.h"

#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/ActorDataTable.h"
#include "data/ActorSkillDataTable.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/UserDataTable.h"
#include "engine/ui/Widgets.h"
#include "ui/Payment.h"
#include "ui/TipDialog.h"

namespace zeko {
namespace {

constexpr int kSoaringIngots = 100;
constexpr const char* kStudyButton = "rightPanel/btStudy";

// The guide
constexpr int kTaughtSkill = 1;
constexpr int kLastTaughtStage = 2;
constexpr int kPocketMoney = 2000;
constexpr int kStudyTip = 2013;
constexpr int kLearnedTalk = 3009;

std::string iconOf(const ActorSkillDataTable& skill) {
    return fmt::format("ui/skillScene/imgUI_skillIcon{}{}.png", skill.getHeroID(), skill.getSkillID());
}

// Level 0 means not learned yet. A hero exactly at the needed level already qualifies.
bool canStudy(const ActorSkillDataTable& skill) {
    return skill.getLevel() == 0 && ActorDataTable::hero(skill.getHeroID())->getLevel() >= skill.getNeedHeroLevel();
}

/// The guide points only at a button that takes the touch: a skill already learned, or out of the hero's reach, has
/// none to press, and the player would be shut in under the shade.
bool isTaught(const ActorSkillDataTable& skill) {
    return skill.getHeroID() == kHeroOne && skill.getSkillID() == kTaughtSkill && canStudy(skill) &&
           UserDataTable::player()->getStageID() <= kLastTaughtStage && !flags::isSet(keys::kIsFinishSkillTeach);
}

}  // namespace

SkillScene* SkillScene::createScene(Node* from, int heroIndex) {
    auto* screen = make<SkillScene>();
    screen->openScreen(from, "scene/skillScene.csb");
    screen->initScene(heroIndex);
    return screen;
}

void SkillScene::initScene(int heroIndex) {
    // The default argument is kLastUsedHero, so the index has to be resolved before markHeroTab
    // and the row filter use it.
    heroIndex_ = resolveHeroIndex(heroIndex);
    itemListView_ = ui::child<ui::ListView>(getRootNode(), "itemListView");
    initHeroTabs([this](int chosen) {
        // exchange stores the new tab and answers the old one, so tapping the tab already open
        // does not rebuild the list.
        if (std::exchange(heroIndex_, chosen) != chosen) initActorData();
    });
    for (const int tab : {kHeroOne, kHeroTwo}) getHeroTab(tab)->setButtonClickType(ui::Button::kPictureClick);
    initActorData();
}

void SkillScene::releasedScene() {
    closeScreen([this] {
        // Only a screen opened over the world map touches the flags below; from elsewhere, closing
        // just goes back.
        if (!isOverWorldMap()) return returnToOpener();
        flags::set(keys::kIsFinishSkillOpt);
        flags::isFirstTime(keys::kIsFinishSkillTeachDialogue) ? returnToWorldMapWithTalk(kLearnedTalk)
                                                              : returnToOpener();
    });
}

void SkillScene::initActorData() {
    markHeroTab(heroIndex_);
    itemListView_->removeAllItems();
    Node* taughtRow = nullptr;
    for (const auto& skill : ActorSkillDataTable::getDataList()) {
        if (skill->getHeroID() != heroIndex_) continue;
        Node* row = createRow(skill);
        itemListView_->pushBackCustomItem(row);
        if (isTaught(*skill)) taughtRow = row;
    }
    // Only now do the rows stand where they stay.
    if (taughtRow) guideStudy(taughtRow);
}

Node* SkillScene::createRow(ActorSkillDataTable* skill) {
    constexpr Color4 kOddRowColor{255, 225, 155, 255};
    Node* row = ui::loadLayout("scene/skillItemLayer.csb");
    row->setName(fmt::format("skill_{}", skill->getSkillID()));
    if (skill->getSkillID() % 2 == 1) ui::child<ui::Layout>(row, "bgPanel")->setBackgroundColor(kOddRowColor);
    ui::child<ui::ImageView>(row, "imgIcon")->loadTexture(iconOf(*skill));
    setText(row, "nameTextBMLabel", skill->getName());
    if (skill->getIsActiveSkills())
        setText(row, "typeTextBMLabel", "（" + CommonUtil::GetTextValue("activeText") + "）");
    setText(row, "rightPanel/needLevelBitmapFontLabel",
            fmt::format("{}: {}", CommonUtil::GetTextValue("heroLevelText"), skill->getNeedHeroLevel()));
    setText(row, "rightPanel/needGoldTextBMLabel", std::to_string(skill->getUpgradeGoldValue()));

    // The handlers hold the skill by RefPtr but the row by plain pointer: the buttons belong to
    // the row, and a RefPtr to it would let the row keep itself alive.
    onTap(row, kStudyButton, [this, skill = RefPtr(skill), row] { study(skill, row); });
    onTap(row, "btSoaring", [this, skill = RefPtr(skill), row] { askToSoar(skill, row); });
    // A learned skill is greyed here too, but showProgress hides its whole right panel.
    if (!canStudy(*skill)) {
        ui::Widget* button = ui::child(row, kStudyButton);
        button->setTouchEnabled(false);
        CommonUtil::AddColorGray(button);
    }
    showProgress(*skill, row);
    return row;
}

// Runs when a row is built and again after study or soar, so each visibility is set outright, not
// just switched on.
void SkillScene::showProgress(const ActorSkillDataTable& skill, Node* row) {
    const int level = skill.getLevel();
    const bool learned = level > 0;
    const bool mastered = level >= ActorSkillDataTable::kMaxLevel;
    const bool castable = learned && skill.getIsActiveSkills();

    // A skill not learned yet is at level 0 but reads "Lv. 1", the level that study gives it.
    setText(row, "imgIcon/levelBitmapFontLabel", mastered ? "Max" : fmt::format("Lv. {}", std::max(level, 1)));
    setText(row, "msgTextBMLabel", skill.getMsg());
    setText(row, "percentBitmapFontLabel",
            CommonUtil::formatText("proficiencyText", skill.getNowProficiencyValue(), skill.getNeedProficiencyValue()));
    setText(row, "useMpBitmapFontLabel",
            CommonUtil::formatText("skillUseMpText", skill.getUseMPValue(), skill.getCoolTime()));
    // An active skill at level 0 shows the price panel. Once learned it shows its proficiency, its
    // MP cost and, until it is soared, the soaring button; at kMaxLevel the proficiency goes. A
    // passive skill never shows the cost or the button.
    ui::child(row, "rightPanel")->setVisible(!learned);
    ui::child(row, "percentBitmapFontLabel")->setVisible(learned && !mastered);
    ui::child(row, "useMpBitmapFontLabel")->setVisible(castable);
    ui::child(row, "btSoaring")->setVisible(castable && !skill.getIsSoaring());
    ui::child(row, "imgIcon/imgSoaring")->setVisible(skill.getIsSoaring());
}

void SkillScene::guideStudy(Node* row) {
    UserDataTable* player = UserDataTable::player();
    // Tops the gold up instead of adding to it: 300 becomes 2000, while 2500 stays as it is. The
    // panel is reset afterwards to show the new sum.
    if (player->getGoldValue() < kPocketMoney) player->setGoldValue(kPocketMoney);
    resetTopPanel();
    playEffect("audio/optStudySkillSound.mp3");
    showSpotlightFromBelow({.target = ui::child<ui::Button>(row, kStudyButton), .tipID = kStudyTip, .tipOffsetX = 0});
}

void SkillScene::study(ActorSkillDataTable* skill, Node* row) {
    // The shade goes first, so that it is lifted even when the payment is refused and the method
    // returns early.
    removeSpotlight();
    // The level is tested before payGold is called, so a second tap on a skill just learned costs
    // nothing.
    if (skill->getLevel() > 0 || !payGold(skill->getUpgradeGoldValue(), this)) return;
    skill->setLevel(1);
    skill->updateData();
    skill->queueUpdate({{"level", 1}});
    // The RefPtrs keep the skill and the row alive until the callback has run: a change of tab in
    // the meantime empties the list, which could otherwise free the row.
    flushThen([this, skill = RefPtr(skill), row = RefPtr(row)] {
        resetTopPanel();
        showProgress(*skill, row);
        if (flags::isFirstTime(keys::kIsFinishSkillTeach)) pointAtClose();
    });
}

// Nothing is charged here; soar takes the payment, and it runs only when the dialog calls back.
void SkillScene::askToSoar(ActorSkillDataTable* skill, Node* row) {
    IconTipDialog::createDialog(skill->getName(), CommonUtil::GetTextValue("soaringSkillTip"), iconOf(*skill),
                                "ui/btUI_soaring.png",
                                [this, skill = RefPtr(skill), row = RefPtr(row)] { soar(skill, row); })
        ->show(this);
}

void SkillScene::soar(ActorSkillDataTable* skill, Node* row) {
    // Paying comes first, so a refusal leaves the skill untouched.
    if (!payIngots(kSoaringIngots, this)) return;
    skill->setIsSoaring(true);
    skill->queueUpdate({{"isSoaring", 1}});
    flushThen([this, skill = RefPtr(skill), row = RefPtr(row)] {
        resetTopPanel();
        showProgress(*skill, row);
    });
}

}  // namespace zeko
