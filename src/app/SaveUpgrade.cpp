#include "app/SaveUpgrade.h"

#include <algorithm>

#include "data/Flags.h"
#include "data/SaveSeeding.h"
#include "data/Tables.h"
#include "data/sqlite/Database.h"
#include "engine/io/UserDefault.h"

namespace zeko {
namespace {

// The last version that lacked each of these.
constexpr int kBeforeAutoPotions = 15;
constexpr int kBeforeGrowingEquipment = 17;
constexpr int kBeforeVeteranReward = 21;

constexpr int kVeteranStage = 15;
constexpr int kDefaultAutoPotionPercent = 50;
constexpr int kNever = -1;
constexpr int kNoCostumePart = -1;

constexpr int kStartingHpPotions = 10000;
constexpr int kStartingMpPotions = 5000;

UserDefault& defaults() {
    return *UserDefault::getInstance();
}

void addColumnIfMissing(TableName table, std::string_view column, std::string_view type) {
    Database& save = SqliteUtil::getInstance()->getDB();
    const auto found = save.query(
        fmt::format("select 1 from pragma_table_info('{}') where name = '{}' collate nocase", sqlName(table), column));
    if (found && found->empty())
        save.execute(fmt::format("alter table {} add {} {} default 0", sqlName(table), column, type));
}

/// Growing equipment became unique and lost its extras. The save is walked from its end, and the kept pieces from the
/// last kept: of duplicates the highest level stays, and of equal levels the later piece. A winner takes the loser's
/// place in the list, which keeps the order of the statements that follow.
void keepOneOfEachGrowingPiece() {
    RowList<UserEquipmentDataTable> kept;
    const auto pieces = UserEquipmentDataTable::findRows(
        [](const auto& piece) { return piece.getEqLevelID() == equipment::kGrowingGrade; });
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        const auto same = std::ranges::find_if(
            kept.rbegin(), kept.rend(), [&](const auto& keeper) { return keeper->getEqID() == (*piece)->getEqID(); });
        if (same == kept.rend()) {
            kept.push_back(*piece);
        } else if ((*same)->getLevel() >= (*piece)->getLevel()) {
            UserEquipmentDataTable::removeEquipmentData((*piece)->getID());
        } else {
            UserEquipmentDataTable::removeEquipmentData((*same)->getID());
            *same = *piece;
        }
    }

    RowMap noExtras;
    for (const Attribute attribute : kBonusAttributes) noExtras[bonusColumn(attribute)] = 0;
    for (const auto& piece : kept) {
        if (piece->getIsBestQuality()) piece->queueUpdate(noExtras);
    }
}

void clearCostumeChoices() {
    for (const int heroID : {kHeroOne, kHeroTwo}) {
        for (const auto key : {keys::actorSelHeadID, keys::actorSelClothesID, keys::actorSelWeaponID})
            defaults().setInt(key(heroID), kNoCostumePart);
    }
}

// The flag and the save are two files. With the flag set last, and the stock checked too, a start that is killed
// between the two writes neither loses the potions nor doubles them.
void grantStartingPotions(DBCallback done) {
    if (UserPropsDataTable::getHpDrugPropsCount() < kStartingHpPotions) {
        UserPropsDataTable::addHpDrugPropsCount(kStartingHpPotions);
        UserPropsDataTable::addMpDrugPropsCount(kStartingMpPotions);
    }
    UserPropsDataTable::setDBUpdateSql(true, [done = std::move(done)] {
        flags::set(keys::kIsFinishInitDrug);
        if (done) done();
    });
}

}  // namespace

int SaveUpgrade::storedVersion() {
    return defaults().getInt(keys::kBaseDBVersion);
}

// The save itself is asked rather than the stored version, which is 0 for a new save that has every column. Adding a
// column that is there fails, and every failed statement is logged as an error; so only the missing ones are added,
// which leaves every save with the same columns, also one whose stamp is newer than its columns.
void SaveUpgrade::upgradeSchema() {
    if (!SqliteUtil::getInstance()->getDB().isOpen()) return;
    for (const Attribute attribute : kBonusAttributes)
        addColumnIfMissing(TableName::Actor, bonusColumn(attribute), "float");
    addColumnIfMissing(TableName::UserPet, "isUnlockAutoPickUp", "int");
    addColumnIfMissing(TableName::ActorSkill, "isSoaring", "int");
    for (int piece = 0; piece < ActorDataTable::kVXPieceCount; ++piece)
        addColumnIfMissing(TableName::Actor, ActorDataTable::vxColumn(piece), "int");
    addColumnIfMissing(TableName::UserEquipment, "qualityLevel", "int");

    if (storedVersion() <= kBeforeGrowingEquipment) defaults().setInt(keys::kTaskStageSaveDay, kNever);
}

// Not skipped on the flag's word: the settings outlive a save that the player has deleted.
void SaveUpgrade::seed() {
    if (seedTaskAndPropsRows()) flags::set(keys::kIsFinishInitDBData);
}

void SaveUpgrade::applyDataFixes(DBCallback done) {
    const int version = storedVersion();
    const bool isNewPlayer = !flags::isSet(keys::kIsFinishFirstGame);

    if (isNewPlayer) defaults().setInt(keys::kTaskStageSaveDay, kNever);
    if (version <= kBeforeVeteranReward && UserDataTable::player()->getStageID() >= kVeteranStage)
        flags::set(keys::kIsRewardVersion20);
    if (version <= kBeforeGrowingEquipment) keepOneOfEachGrowingPiece();
    if ((version <= kBeforeAutoPotions || isNewPlayer) &&
        defaults().getInt(keys::kAutoUseDrugPercent) < kDefaultAutoPotionPercent) {
        defaults().setInt(keys::kAutoUseDrugPercent, kDefaultAutoPotionPercent);
    }
    if (version <= kBeforeGrowingEquipment || isNewPlayer) clearCostumeChoices();

    // Stamped only once the fixes are on disk, so that an interrupted upgrade runs again.
    DBManager::getInstance()->doAllDBSet([done = std::move(done)] {
        if (isOutdated()) defaults().setInt(keys::kBaseDBVersion, kCurrentVersion);
        if (done) done();
    });
}

void SaveUpgrade::grantStartingItems(DBCallback done) {
    if (flags::isSet(keys::kIsFinishFirstGame)) {
        grantStartingEquipment();
    } else if (!flags::isSet(keys::kIsFinishInitDrug)) {
        grantStartingPotions(std::move(done));
        return;
    }
    DBManager::getInstance()->doAllDBSet(std::move(done));
}

void SaveUpgrade::grantStartingEquipment() {
    if (!flags::isFirstTime(keys::kIsFinishFirstStory)) return;
    for (const int sort : {eq_sort::kWeapon, eq_sort::kClothes, eq_sort::kHead}) {
        UserEquipmentDataTable* piece =
            UserEquipmentDataTable::insertEquipmentData(equipment::id(kHeroOne, sort, 0), 1, 1);
        piece->setUsedHeroID(kHeroOne);
        piece->setDBUpdateSql(true, true);
    }
    defaults().setInt(keys::kNowSystemDay, DBManager::getSystemDay());
}

}  // namespace zeko
