/*
 * Passes what a fight has earned and used to the data tables, then has the database write it all
 * in one go. A save can happen several times in a fight, so counters and drops are taken out with
 * std::exchange as they are handed over, and a later save adds only what came since. Changes to a
 * table must come before its setDBUpdateSql call, and doAllDBSet comes last, with the caller's
 * callback.
 */
#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "data/DefaultsKeys.h"
#include "data/Tables.h"
#include "engine/io/UserDefault.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr int kDeathsAchievement = 7;
constexpr int kPotionsAchievement = 10;

// The very first map always yields what the strengthening guide goes on to use.
constexpr int kStarterStones = 3;
constexpr int kStarterPiece = equipment::id(kHeroOne, eq_sort::kMissItem, 0);
constexpr int kPieceThatReplacesStarter = equipment::id(kHeroOne, eq_sort::kWeapon, 4);

constexpr int kBonusPerMille = 5;
constexpr int kMostBonusPercent = 5;
constexpr int kMostHoles = 2;

// Ties each attribute to the one sort of equipment that may roll a bonus on it; whatever is not
// named falls to the head piece.
constexpr int sortThatRolls(Attribute attribute) {
    switch (attribute) {
        case Attribute::PAttack:
        case Attribute::SAttack: return eq_sort::kWeapon;
        case Attribute::PDefense:
        case Attribute::SDefense: return eq_sort::kClothes;
        case Attribute::Hit: return eq_sort::kHitItem;
        case Attribute::Miss: return eq_sort::kMissItem;
        default: return eq_sort::kHead;
    }
}

RowMap rollBonuses(const EquipmentBaseDataTable& piece) {
    RowMap bonuses;
    // One roll decides for the whole piece: of the numbers 1 to 1000 only 1 to 5 pass, which is
    // one piece in 200. The others get an empty map.
    if (CommonUtil::getRand(1, 1000) > kBonusPerMille) return bonuses;
    for (const Attribute attribute : kBonusAttributes) {
        const float base = piece.getAttributes()[attribute];
        if (base <= 0 || sortThatRolls(attribute) != piece.getEqSortID()) continue;
        // A percentage of the piece's own base value: a roll of 3 on a base of 200 gives 6.
        bonuses[bonusColumn(attribute)] = CommonUtil::getRand(1, kMostBonusPercent) * base / 100;
    }
    return bonuses;
}

}  // namespace

void FightScene::updateDBData(std::function<void()> done) {
    auto* defaults = UserDefault::getInstance();
    // A run-out time is kept as 0, not the hair below it where the countdown stops: the store adds whole hours to
    // it, and an hour bought would show as 59 minutes.
    defaults->setFloat(keys::kHpPropsUseTime, std::max(HpPropsUseTime_, 0.f));
    defaults->setFloat(keys::kMpPropsUseTime, std::max(MpPropsUseTime_, 0.f));
    defaults->setBool(keys::kIsScaleMinMap, isScaleMinMap_);

    ActorDataTable::setDBUpdateSql();
    for (const HeroArmature* hero : heroes_) {
        for (const UserEquipmentDataTable* piece : hero->getActorData()->getEquipmentDataList()) {
            if (piece->getEqLevelID() > equipment::kLastOrdinaryGrade) piece->setDBUpdateSql(true, true);
        }
    }

    const bool isVeryFirstMap = UserDataTable::player()->getStageID() == 0 && SceneID_ == 0;
    // Tops the stock up to 3 and does not add 3: a stock of 1 becomes 3, and 5 stays 5.
    if (isVeryFirstMap && UserPropsDataTable::getStock(props::kFirstStrengthenStone) < kStarterStones) {
        UserPropsDataTable::setStock(props::kFirstStrengthenStone, kStarterStones);
    }
    UserPropsDataTable::setDBUpdateSql();
    UserDataTable::queueMoney();
    saveLoot(isVeryFirstMap);

    // The count goes back to 0 as it is read, so a second save does not report the same deaths
    // again.
    DBManager::addTaskPercent(task::kAchievement, kDeathsAchievement, std::exchange(HeroDeadCount_, 0));
    const int potionsUsed = std::exchange(HeroUsedHPValue_, 0) + std::exchange(HeroUsedMPValue_, 0);
    DBManager::addTaskPercent(task::kAchievement, kPotionsAchievement, potionsUsed);
    HeroKillEnemyCount_ = 0;
    UserTaskDataTable::setDBUpdateSql();
    ActorSkillDataTable::setDBUpdateSql();
    DBManager::getInstance()->doAllDBSet(std::move(done));
}

void FightScene::saveLoot(bool isVeryFirstMap) {
    // The list is emptied as it is taken, so a drop enters the inventory once even if the fight is
    // saved again.
    for (const EquipmentBaseDataTable* piece : std::exchange(dropEquipment_, {})) {
        const RowMap bonuses = rollBonuses(*piece);
        const int holes = CommonUtil::getRand(0, kMostHoles);
        UserEquipmentDataTable::insertEquipmentData(piece->getEqID(), piece->getLevel(), holes, bonuses);
        // Finding this piece counts as having had the starter, so the check below then gives none.
        if (piece->getEqID() == kPieceThatReplacesStarter) hasGivenFirstPiece_ = true;
    }
    // Once a fight: the store opened over the fight saves as well, before the fight's own save at its end.
    if (isVeryFirstMap && !std::exchange(hasGivenFirstPiece_, true)) {
        UserEquipmentDataTable::insertEquipmentData(kStarterPiece, 1, 1);
    }
    for (const int gemID : std::exchange(dropGems_, {})) UserGemDataTable::insertGemData(gemID);
}

}  // namespace zeko
