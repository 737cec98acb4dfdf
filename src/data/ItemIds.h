#pragma once

// The ids that the code relies on. The rows behind them are in content/data.

namespace zeko {

inline constexpr int kNoHero = -1;
inline constexpr int kHeroOne = 0;  ///< The warrior.
inline constexpr int kHeroTwo = 1;  ///< The mage.
inline constexpr int kTutorialHero = 2;
inline constexpr int kHeroCount = 2;  ///< Those that the player keeps.
inline constexpr int kSkillsPerHero = 6;

// The values of PayType. Anything else is free.
inline constexpr int kPayIngots = 1;
inline constexpr int kPayGold = 2;

/// The values of EqSortID.
namespace eq_sort {
inline constexpr int kWeapon = 0;
inline constexpr int kClothes = 1;
inline constexpr int kHead = 2;
inline constexpr int kHitItem = 3;
inline constexpr int kMissItem = 4;
inline constexpr int kSlotCount = 5;
/// Sorts up to here are worn pieces, paid for in gold; the growing grade of these grows by use.
inline constexpr int kLastWornSort = 9;
inline constexpr int kCostume = 100;
}  // namespace eq_sort

namespace equipment {
/// Grades 0 to 4 are strengthened with stones; the growing grade levels up by being used.
inline constexpr int kLastOrdinaryGrade = 4;
inline constexpr int kGrowingGrade = 5;

constexpr int id(int heroID, int eqSortID, int grade) {
    return (heroID + 1) * 1000 + eqSortID * 100 + grade;
}
constexpr int costumeID(int heroID, int costume) {
    return (heroID + 1) * 10000 + costume;
}
}  // namespace equipment

/// The values of PropsSortID.
namespace props_sort {
inline constexpr int kIngots = 0;
inline constexpr int kPet = 1;
inline constexpr int kGold = 2;
inline constexpr int kBoost = 3;
inline constexpr int kPotion = 4;
inline constexpr int kStone = 5;
inline constexpr int kPill = 6;
inline constexpr int kStarStone = 7;
inline constexpr int kNewYear = 8;
inline constexpr int kCostumeToken = 20;
}  // namespace props_sort

namespace props {
constexpr int id(int sortID, int serialID) {
    return sortID * 100 + serialID;
}

inline constexpr int kExpBoost = 300;
inline constexpr int kDamageBoost = 301;
inline constexpr int kAttackSpeedBoost = 302;
inline constexpr int kFirstGemOffer = 307;  ///< 307 to 309 sell gems 100 to 102.
inline constexpr int kHpPotion = 400;
inline constexpr int kMpPotion = 401;
inline constexpr int kFirstStrengthenStone = 500;  ///< Plus the grade.
inline constexpr int kFirstRankUpStone = 506;      ///< Plus the grade.
inline constexpr int kFirstPill = 600;             ///< Plus the Attribute.
inline constexpr int kFirstAdvancedPill = 608;     ///< Plus the Attribute.
inline constexpr int kFirstStarStone = 700;        ///< Plus the present quality level.
inline constexpr int kFirstNewYearItem = 800;
inline constexpr int kFirstCostumeToken = 2000;  ///< Plus the costume.
}  // namespace props

namespace gem {
inline constexpr int kBloodStone = 100;  ///< The first of the three that the store sells.
}

namespace pet {
inline constexpr int kAnna = 3;
inline constexpr int kLaini = 4;
inline constexpr int kTutorial = 5;
inline constexpr int kEvolutionOffset = 100;  ///< Pet n evolves into pet n + 100.
}  // namespace pet

}  // namespace zeko
