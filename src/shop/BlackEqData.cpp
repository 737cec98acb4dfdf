/*
 * Rolls, stores, checks and prices the offers of the black market. An offer is three numbers: the
 * piece's id, its level and the percentage of its extras. The preview row, the extras and the
 * price are derived from them on each call, so what is shown and what is bought follow from the
 * same values. Rolling does not store, and a loaded offer should pass isValid before it is used.
 */
#include "shop/BlackEqData.h"

#include <span>

#include "app/CommonUtil.h"
#include "data/UserEquipmentDataTable.h"
#include "engine/io/UserDefault.h"

namespace zeko {
namespace {

constexpr const char* kEqIDKey = "blackStoreEqID_";
constexpr const char* kLevelKey = "blackStoreEqLevel_";
constexpr const char* kBestPercentKey = "blackStoreEqBestPercent_";

/// A roll of 1 to 1000 gives the value of the first band that it does not exceed.
struct Band {
    int upTo;
    int value;
};
// The limits are cumulative, so the chance is the gap to the band before: level 7 comes in 20 of
// 1000 rolls, level 6 in 25. The last limit must be 1000, or a high roll would find no band. The
// first band must hold the highest value, as isValid takes it for the upper limit.
constexpr Band kLevelBands[] = {{20, 7}, {45, 6}, {75, 5}, {150, 4}, {250, 3}, {500, 2}, {1000, 1}};
// A marker that roll replaces with a real percentage, so it never gets into an offer.
constexpr int kAnyLowPercent = -1;
constexpr Band kPercentBands[] = {{10, 100}, {50, 90}, {125, 80}, {250, 70}, {450, 60}, {700, kAnyLowPercent},
                                  {1000, 0}};

constexpr int kHighestPercentForGold = 50;

// Needs limits in ascending order. In the level table a roll of 20 still gives 7, and 21 gives 6.
int rollBand(std::span<const Band> bands) {
    return std::ranges::lower_bound(bands, CommonUtil::getRand(1, 1000), {}, &Band::upTo)->value;
}

int rollGrade(int stageID) {
    constexpr int kStagesPerGrade = 10;
    constexpr int kRarePerMille = 9;
    const int topGrade = std::min(stageID / kStagesPerGrade, equipment::kLastOrdinaryGrade);
    // Stage 34 has top grade 3. Usually the grade is 2 or 3, but in 9 of 1000 rolls it is 3 or 4,
    // capped at the last ordinary grade. Below stage 10 both cases start from grade 0.
    const int lowest = CommonUtil::getRand(1, 1000) <= kRarePerMille ? topGrade : std::max(topGrade - 1, 0);
    return std::min(CommonUtil::getRand(lowest, lowest + 1), equipment::kLastOrdinaryGrade);
}

// Weapons, clothes, headgear, hit and miss items take extras in their own attributes alone; other
// slots take them in whatever the piece has.
bool takesExtra(int eqSortID, Attribute attribute) {
    switch (eqSortID) {
        case eq_sort::kWeapon: return attribute == Attribute::PAttack || attribute == Attribute::SAttack;
        case eq_sort::kClothes: return attribute == Attribute::PDefense || attribute == Attribute::SDefense;
        case eq_sort::kHead: return attribute == Attribute::HP || attribute == Attribute::MP;
        case eq_sort::kHitItem: return attribute == Attribute::Hit;
        case eq_sort::kMissItem: return attribute == Attribute::Miss;
        default: return true;
    }
}

}  // namespace

BlackEqData BlackEqData::roll(int stageID) {
    BlackEqData offer;
    offer.level = rollBand(kLevelBands);
    // Drawn as the thousands of the piece's id.
    const int heroNumber = CommonUtil::getRand(kHeroOne + 1, kHeroTwo + 1);
    const int eqSortID = CommonUtil::getRand(0, eq_sort::kSlotCount - 1);
    offer.eqID = equipment::id(heroNumber - 1, eqSortID, rollGrade(stageID));
    offer.bestPercent = rollBand(kPercentBands);
    // Gives 10, 20, 30, 40 or 50, so these offers are still paid for in gold.
    if (offer.bestPercent == kAnyLowPercent) offer.bestPercent = 10 * CommonUtil::getRand(1, 5);
    return offer;
}

BlackEqData BlackEqData::load(int place) {
    const auto read = [place](const char* key) {
        return UserDefault::getInstance()->getInt(key + std::to_string(place));
    };
    return {.eqID = read(kEqIDKey), .level = read(kLevelKey), .bestPercent = read(kBestPercentKey)};
}

void BlackEqData::store(int place) const {
    for (const auto& [key, value] : {std::pair{kEqIDKey, eqID}, {kLevelKey, level}, {kBestPercentKey, bestPercent}}) {
        UserDefault::getInstance()->setInt(key + std::to_string(place), value);
    }
}

bool BlackEqData::isValid() const {
    return EquipmentBaseDataTable::findDataByEqID(eqID) && level >= 1 && level <= kLevelBands[0].value &&
           bestPercent >= 0 && bestPercent <= kPercentBands[0].value;
}

RowMap BlackEqData::getExtras() const {
    RowMap extras;
    if (bestPercent <= 0) return extras;
    const UserEquipmentDataTable* plain = UserEquipmentDataTable::createPreview(eqID, 1);
    for (const Attribute attribute : kBonusAttributes) {
        const float value = plain->getAttributes()[attribute];
        // Attributes without a value get no column at all, rather than a zero.
        if (value <= 0 || !takesExtra(plain->getEqSortID(), attribute)) continue;
        // Based on level 1 whatever the offer's level, and cut to a whole number: 30 percent of 45
        // gives 13.
        extras[bonusColumn(attribute)] = static_cast<int>(static_cast<float>(bestPercent) / 100 * value);
    }
    return extras;
}

UserEquipmentDataTable* BlackEqData::createPiece() const {
    return UserEquipmentDataTable::createPreview(eqID, level, kHoleCount, getExtras());
}

int BlackEqData::getPayType() const {
    return bestPercent > kHighestPercentForGold ? kPayIngots : kPayGold;
}

int BlackEqData::getPrice() const {
    constexpr int kLastCheapLevel = 4;
    constexpr int kIngotsPerGrade = 20;
    constexpr double kExtrasMarkup = 1.5;
    const UserEquipmentDataTable* piece = createPiece();
    const bool isCheap = level <= kLastCheapLevel;
    if (getPayType() == kPayIngots) {
        // Grade index 2 at level 3 makes 20 * 3 + 3 * 5 = 75, then 112 after the markup. Level 5
        // makes 60 + 50 = 110, then 165.
        const int ingots = kIngotsPerGrade * (piece->getEqLevelID() + 1) + level * (isCheap ? 5 : 10);
        return static_cast<int>(ingots * kExtrasMarkup);
    }
    // The factor rises along with the level: level 4 costs 16 times the pay value, level 5 costs
    // 30 times.
    const int gold = piece->getPayValue() * level * (isCheap ? 4 : 6);
    return piece->getIsBestQuality() ? static_cast<int>(gold * kExtrasMarkup) : gold;
}

}  // namespace zeko
