/*
 * Does what a player does between fights: claims task rewards, puts on better gear, learns skills,
 * buys potions and strengthens gear. Most chores share one pattern: a finder reads the saved data
 * for the next thing worth doing, the chore presses the buttons for it, and the finder is asked
 * again until it has no answer. The finders keep no state, so each press must change the data or
 * the loop would not end. That is why purchases go through spendWith() and a newly worn piece is
 * checked.
 */
#include "playtest/Chores.h"

#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/Tables.h"
#include "hero/EquipmentRules.h"
#include "hero/ItemButtons.h"
#include "playtest/Navigator.h"
#include "playtest/NodeSearch.h"
#include "playtest/Session.h"

namespace zeko::playtest {
namespace {

using Piece = UserEquipmentDataTable;

int gold() {
    return UserDataTable::player()->getGoldValue();
}

// The second hero is included only once unlocked, so until then no chore looks for gear, skills or
// potions on that hero's behalf.
std::vector<ActorDataTable*> party() {
    std::vector<ActorDataTable*> heroes{ActorDataTable::hero(kHeroOne)};
    if (flags::isSet(keys::kIsUnLockHeroTwo)) heroes.push_back(ActorDataTable::hero(kHeroTwo));
    for (ActorDataTable* hero : heroes) hero->updateData();
    return heroes;
}

const char* tabOf(int heroID) {
    return heroID == kHeroOne ? "btHeroOne" : "btHeroTwo";
}

/// Presses a button that must change the save, so that a screen which ignores it fails the run and does not hang it.
void spendWith(Navigator& navigator, const std::string& button) {
    const int before = gold();
    navigator.press(button);
    // Gold that stays the same counts as a failure too, since the finder would then choose the
    // same purchase again.
    if (gold() >= before) throw Failure("{} took no gold", button);
}

// ---- Tasks

struct TaskPlace {
    int type;
    // Counts from 0 in the order of the rows. The same number picks the button in the list on
    // screen, so the third row of type 1 is found under btTaskTitle_1 as Button#2.
    long index;
};

std::optional<TaskPlace> findFinishedTask() {
    const auto isDue = [](const auto& row) { return row->isComplete() && !row->getIsReceiveReward(); };
    for (int type = 0; type < task::kTypeCount; ++type) {
        const auto rows = UserTaskDataTable::getTaskDataListByTaskTypeID(type);
        if (const auto due = std::ranges::find_if(rows, isDue); due != rows.end()) return {{type, due - rows.begin()}};
    }
    return {};
}

void claimTasks(Navigator& navigator) {
    // Asked before the screen is opened, so that a round with nothing to claim presses no button.
    if (!findFinishedTask()) return;
    navigator.press("btTask");
    while (const auto place = findFinishedTask()) {
        navigator.press(fmt::format("btTaskTitle_{}", place->type));
        navigator.press(fmt::format("TaskScene/itemListView/Button#{}", place->index));
        navigator.press("btReceive");
        navigator.press("RewardGoodsTipDialog/btDo");
    }
}

// ---- Gear

/// A grade starts about where the one before ends.
auto rankOf(const Piece& piece) {
    // Tuples compare from the left, so the level matters only within a grade and the quality only
    // at the same level: grade 3 at level 0 outranks grade 2 at level 9.
    return std::tuple(piece.getEqLevelID(), piece.getLevel(), piece.getIsBestQuality());
}

const Piece* findBetterPiece() {
    const Piece* best = nullptr;
    for (const ActorDataTable* hero : party()) {
        for (const Piece* piece : Piece::getDataList()) {
            if (piece->getCanUseHeroID() != hero->getHeroID() || piece->getNeedLevel() > hero->getLevel()) continue;
            const Piece* worn = hero->getEquipment(piece->getEqSortID());
            // Only a strictly higher rank counts. This passes over the worn piece itself, and
            // keeps two equal pieces from being swapped back and forth for ever. An empty slot
            // takes whatever the hero can use.
            if (worn && rankOf(*piece) <= rankOf(*worn)) continue;
            if (!best || rankOf(*piece) > rankOf(*best)) best = piece;
        }
    }
    return best;
}

/// Leafs through the backpack, and answers the name of the piece's icon.
std::string findInBackpack(Navigator& navigator, int pieceID) {
    const auto page = [] { return findNodes("backPackPanel/pageBitmapFontLabel").at(0)->getShownText(); };
    for (const char* turn : {"btNext", "btPrevious"}) {
        // Turns pages until the page label stays the same after a press, which marks the end in
        // that direction. Opened on page 2 of 3, it searches 2 and 3 going forward, then goes back
        // as far as page 1.
        for (std::string seen; std::exchange(seen, page()) != page(); navigator.press(turn)) {
            for (Node* icon : findNodes("backPackPanel/equipmentButton")) {
                if (static_cast<EquipmentButton*>(icon)->getEqData()->getID() != pieceID) continue;
                // The parent's name is part of the answer because the icons all share one name.
                return icon->getParent()->getName() + "/equipmentButton";
            }
        }
    }
    throw Failure("piece {} is not in the backpack", pieceID);
}

/// The bulk sale ticks the plain pieces of the open page by itself.
void sellSpares(Navigator& navigator) {
    constexpr size_t kClutter = 12;
    if (findNodes("backPackPanel/equipmentButton").size() < kClutter) return;
    navigator.press("btOneKeySell");
    navigator.press("btOneKeySell");
    if (isShowing("cancleButton")) navigator.press("cancleButton");
}

void wearBetterGear(Navigator& navigator) {
    if (!findBetterPiece()) return;
    navigator.press("btActor");
    while (const Piece* piece = findBetterPiece()) {
        navigator.press(tabOf(piece->getCanUseHeroID()));
        navigator.press(findInBackpack(navigator, piece->getID()));
        navigator.press("btInstall");
        // A piece that nobody wears after the press would be found as the better one again,
        // without end.
        if (piece->getUsedHeroID() == kNoHero) throw Failure("{} cannot be put on", piece->getName());
    }
    // Comes after the better pieces have been put on, so that they are out of the sale's way. A
    // visit that finds nothing better to wear returns early and sells nothing.
    sellSpares(navigator);
}

bool canAffordToStrengthen(const Piece& piece) {
    if (!isOrdinaryPiece(piece) || !canBeStrengthened(piece)) return false;
    const UpgradeCost cost = upgradeCostOf(piece);
    return gold() >= cost.price && UserPropsDataTable::getStock(cost.propsID) >= cost.propsCount;
}

/// Evenly, with the weapons some levels ahead and the trinkets some behind.
const Piece* findPieceToStrengthen() {
    // Indexed by the slot. The lowest sum of level and handicap goes first: slot 0 at level 4
    // makes 4 and goes before slot 1 at level 3, which makes 5. Slot 3 at level 0 makes 5 as well.
    constexpr int kHandicaps[eq_sort::kSlotCount] = {0, 2, 2, 5, 5};
    std::vector<const Piece*> pieces;
    for (const ActorDataTable* hero : party()) {
        for (const Piece* piece : hero->getEquipmentDataList()) {
            if (canAffordToStrengthen(*piece)) pieces.push_back(piece);
        }
    }
    const auto turn = [&](const Piece* piece) { return piece->getLevel() + kHandicaps[piece->getEqSortID()]; };
    // The minimum of an empty list is undefined, so that case is answered first. Among equal sums
    // the earliest piece wins.
    return pieces.empty() ? nullptr : std::ranges::min(pieces, {}, turn);
}

void strengthenGear(Navigator& navigator) {
    if (!findPieceToStrengthen()) return;
    navigator.press("btActor");
    while (const Piece* piece = findPieceToStrengthen()) {
        navigator.press(tabOf(piece->getUsedHeroID()));
        navigator.press(fmt::format("btActorEq_{}/equipmentButton", piece->getEqSortID()));
        spendWith(navigator, "btUpgrade");
        // Goes back from the piece's own view, so that the next round can reach the heroes' tabs.
        navigator.leave();
    }
}

// ---- Skills and potions

const ActorSkillDataTable* findSkillToLearn() {
    for (const ActorDataTable* hero : party()) {
        for (const ActorSkillDataTable* skill : ActorSkillDataTable::getDataList()) {
            const bool isOpen =
                skill->getHeroID() == hero->getHeroID() && skill->getNeedHeroLevel() <= hero->getLevel();
            // Only skills at level 0 qualify, so each is bought once here and not raised further.
            if (isOpen && skill->getLevel() == 0 && skill->getUpgradeGoldValue() <= gold()) return skill;
        }
    }
    return nullptr;
}

void learnSkills(Navigator& navigator) {
    // The button may not be showing, in which case the chore is passed over and does not fail on a
    // press.
    if (!isShowing("btSkill") || !findSkillToLearn()) return;
    navigator.press("btSkill");
    while (const ActorSkillDataTable* skill = findSkillToLearn()) {
        navigator.press(tabOf(skill->getHeroID()));
        spendWith(navigator, fmt::format("skill_{}/btStudy", skill->getSkillID()));
    }
}

/// The largest bottle sold for gold, for the stock that would not refill the heroes a few times.
const PropsBaseDataTable* findPotionToBuy() {
    constexpr int kRefills = 3;
    constexpr int kLargeBottles = 2;
    int life = 0;
    int magic = 0;
    for (const ActorDataTable* hero : party()) {
        life += hero->getHPValue();
        magic += hero->getMPValue();
    }
    for (const auto& [stock, points] : {std::pair{props::kHpPotion, life}, std::pair{props::kMpPotion, magic}}) {
        // Two heroes with 500 and 300 life make 800 points, so life potions are bought while the
        // stock is below 2400. Either size of bottle is judged by the stock under the base number.
        if (UserPropsDataTable::getStock(stock) >= kRefills * points) continue;
        // The large bottle is tried first and the base one only if the large is not sold for gold
        // or costs too much. If neither will do for life, magic still gets its turn.
        for (const int id : {stock + kLargeBottles, stock}) {
            const auto* potion = PropsBaseDataTable::getPropsDataTableByPropID(id);
            if (potion->getPayType() == kPayGold && potion->getPayValue() <= static_cast<float>(gold())) return potion;
        }
    }
    return nullptr;
}

void buyPotions(Navigator& navigator) {
    if (!isShowing("btDrug") || !findPotionToBuy()) return;
    navigator.press("btDrug");
    while (const PropsBaseDataTable* potion = findPotionToBuy()) {
        spendWith(navigator, fmt::format("potion_{}/btBuy", potion->getPropsID()));
    }
}

}  // namespace

void doChores(Navigator& navigator) {
    // The order sets who gets the gold first: rewards come in before anything is bought, and
    // strengthening spends what skills and potions have left. Chores end with their screen still
    // open, so each gets an errand of its own.
    for (const auto chore : {claimTasks, wearBetterGear, learnSkills, buyPotions, strengthenGear}) {
        navigator.runErrand([&] { chore(navigator); });
    }
}

}  // namespace zeko::playtest
