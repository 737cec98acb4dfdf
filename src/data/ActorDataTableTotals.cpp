/*
 * Derives a hero's totals from its level, pills, equipment, pet and passive skills. updateData
 * runs the steps in a fixed order on shared members: growFrom overwrites the totals with level
 * values, and later steps add to them, so a repeated call doesn't pile bonuses up.
 * addWornEquipment also refreshes equipment_, which findEquipmentSet reads afterwards. The
 * critical chance, the gem caps and the fighting value come last, because they depend on the
 * finished sums.
 */
#include "data/ActorBaseDataTable.h"
#include "data/ActorDataTable.h"
#include "data/ActorSkillDataTable.h"
#include "data/Saturating.h"

namespace zeko {
namespace {

constexpr double kExpPerLevelSquared = 15;

// For each level above the first: a fraction of the base value, or for hit and miss a fixed amount.
constexpr AttributeSet<double> kWarriorGrowth = {{0.2, 0.1, 0.2, 0.1, 0.2, 0.1, 0.06, 0.01}};
constexpr AttributeSet<double> kMageGrowth = {{0.2, 0.2, 0.1, 0.2, 0.1, 0.2, 0.01, 0.06}};

// What a point of each is worth in the fighting value.
constexpr AttributeSet<float> kWarriorWeights = {{0.5f, 0.25f, 5, 2.5f, 5, 2.5f}};
constexpr AttributeSet<float> kMageWeights = {{0.25f, 0.5f, 2.5f, 5, 2.5f, 5}};
constexpr float kChanceWeight = 10;
constexpr int kResistanceWeight = 5;

constexpr float kTopWeaponHitFactor = 1.3f;
constexpr float kMaxGemPercent = 3;
constexpr float kHitPerCrit = 1000;

constexpr int kSetSize = 5;
constexpr int kLowestSetLevel = 8;
constexpr int kHighestSetLevel = 15;

// The warrior's passive skills.
constexpr int kVitalitySkill = 0;
constexpr int kPrecisionSkill = 2;
constexpr float kPrecisionBaseHit = 160;
constexpr float kPrecisionHitPerLevel = 10;

bool isTopWarriorWeapon(const UserEquipmentDataTable& piece) {
    return piece.getLevel() == EquipmentInfo::kTopLevel && piece.getEqLevelID() <= equipment::kLastOrdinaryGrade &&
           piece.getCanUseHeroID() == kHeroOne && piece.getEqSortID() == eq_sort::kWeapon;
}

}  // namespace

// Totals are truncated after every addition, so the order of these steps is part of the rules.
void ActorDataTable::updateData() {
    // Level 1 needs 30 points, level 2 needs 90, and level 9998 still fits an int. This is set
    // before the base row is looked up, so a hero without game data gets a new threshold but keeps
    // its old totals.
    setUpgradeExpValue(saturatingInt(kExpPerLevelSquared * getLevel() * (getLevel() + 1.0)));
    const ActorBaseDataTable* base = ActorBaseDataTable::getRow(HeroID_);
    if (!base) {
        logError("The game data has no hero {}", HeroID_);
        return;
    }
    growFrom(*base);
    addBonuses(bonuses_);
    addWornEquipment();
    addPet(*base);
    findEquipmentSet();
    addPassiveSkills();
    // Every 1000 points of hit add 1 here, so a hit of 190 adds 0.19. Pills, equipment and the
    // precision skill have all been counted by now.
    CritPercentValue_ += HitValue_ / kHitPerCrit;
    for (float* percent : {&VampirePercent_, &RestoreHpPercent_, &RestoreMpPercent_})
        *percent = std::min(*percent, kMaxGemPercent);
    FightingValue_ = computeFightingValue();
}

void ActorDataTable::growFrom(const ActorBaseDataTable& base) {
    Name_ = base.getName();
    Msg_ = base.getMsg();

    const AttributeSet<double>& growth = HeroID_ == kHeroOne ? kWarriorGrowth : kMageGrowth;
    // Level 1 gives 0 steps and so the plain base values. At level 11, a base of 100 with a growth
    // of 0.2 becomes 100 * (10 * 0.2 + 1) = 300, while a hit growth of 0.06 simply adds 0.6.
    const double steps = getLevel() - 1.0;
    for (const Attribute core : kCoreAttributes)
        totals_[core] = saturatingInt(base.getAttributes()[core] * (steps * growth[core] + 1.0));
    HitValue_ = static_cast<float>(base.getHitValue() + steps * growth[Attribute::Hit]);
    MissValue_ = static_cast<float>(base.getMissValue() + steps * growth[Attribute::Miss]);

    setRestoreHPValue(base.getRestoreHPValue());
    setRestoreMPValue(base.getRestoreMPValue());
    setAttackSpeedValue(std::min(base.getAttackSpeedValue(), kMaxAttackSpeed));
    setMoveSpeedValue(std::min(base.getMoveSpeedValue(), kMaxMoveSpeed));
}

void ActorDataTable::addBonuses(const AttributeSet<float>& bonuses) {
    // The fraction is lost at each call: adding 0.6 twice to 100 leaves 100, though the two
    // together would make 101. Merging bonuses before adding them would change the totals.
    for (const Attribute core : kCoreAttributes)
        totals_[core] = saturatingInt(static_cast<float>(totals_[core]) + bonuses[core]);
    HitValue_ += bonuses[Attribute::Hit];
    MissValue_ += bonuses[Attribute::Miss];
}

void ActorDataTable::addWornEquipment() {
    equipment_ =
        UserEquipmentDataTable::findRows([this](const auto& piece) { return piece.getUsedHeroID() == HeroID_; });
    clearGemBonuses();
    for (const UserEquipmentDataTable* piece : equipment_) {
        addBonuses(piece->getResults());
        addGemBonuses(*piece);
        // The factor applies to the hit gathered so far, this weapon's included, and not to what
        // follows. A hit of 100 with a weapon of 20 becomes 156, and a later piece with 10 makes
        // it 166, so the order of the pieces matters.
        if (isTopWarriorWeapon(*piece)) HitValue_ *= kTopWeaponHitFactor;
    }
    // An equipped hero regenerates through gems alone.
    if (!equipment_.empty()) {
        setRestoreHPValue(0);
        setRestoreMPValue(0);
    }
}

void ActorDataTable::addPet(const ActorBaseDataTable& base) {
    pet_ = UserPetDataTable::findRow([this](const auto& pet) { return pet.getUsedHeroID() == HeroID_; });
    // Cleared before the test for a pet, or the chances of a pet that has left would stay.
    clearEffectChances();
    // The hero's own chances count only in a pet's company.
    if (!pet_) return;
    addEffectChances(base);
    addEffectChances(*pet_);
}

void ActorDataTable::findEquipmentSet() {
    TalentEqLevelID_ = -1;
    TalentEqCount_ = 0;
    TalentEqLevel_ = 1;
    // The grades are tried upwards and a later match overwrites an earlier one, so the highest
    // complete grade wins.
    for (int grade = 0; grade <= equipment::kGrowingGrade; ++grade) {
        int count = 0;
        int lowestLevel = kHighestSetLevel;
        for (const UserEquipmentDataTable* piece : equipment_) {
            if (piece->getEqLevelID() != grade) continue;
            ++count;
            lowestLevel = std::min(lowestLevel, piece->getLevel());
        }
        // A set needs five pieces of one grade, each at level 8 or more. Levels 8, 9, 10, 12 and
        // 15 form a set of level 8; with a 7 among them there is none.
        if (count < kSetSize || lowestLevel < kLowestSetLevel) continue;
        TalentEqLevelID_ = grade;
        TalentEqCount_ = count;
        TalentEqLevel_ = lowestLevel;
    }
}

void ActorDataTable::addPassiveSkills() {
    if (HeroID_ != kHeroOne) return;
    // Answers null both for a skill without a row and for one still at level 0, so the callers
    // below need a single test.
    const auto learned = [](int skillID) {
        const ActorSkillDataTable* skill = ActorSkillDataTable::getActorSkillData(kHeroOne, skillID);
        return skill && skill->getLevel() > 0 ? skill : nullptr;
    };
    if (const auto* vitality = learned(kVitalitySkill)) setHPValue(saturatingAdd(getHPValue(), vitality->getPower()));
    if (const auto* precision = learned(kPrecisionSkill)) {
        // At level 3 this adds 160 + 30 = 190. It comes after the equipment, so the top weapon's
        // factor doesn't enlarge it.
        HitValue_ = HitValue_ + kPrecisionBaseHit + kPrecisionHitPerLevel * static_cast<float>(precision->getLevel());
    }
}

int ActorDataTable::computeFightingValue() const {
    // The weights exist for these two heroes only; any other hero rates 0.
    if (HeroID_ != kHeroOne && HeroID_ != kHeroTwo) return 0;
    const AttributeSet<float>& weights = HeroID_ == kHeroOne ? kWarriorWeights : kMageWeights;
    float sum = 0;
    for (const Attribute core : kCoreAttributes) sum += static_cast<float>(totals_[core]) * weights[core];
    for (const float chance : {HitValue_, MissValue_, PoisoningPercentValue_, DizzinessPercentValue_,
                               FrozenPercentValue_, WeakPercentValue_, RallyPercentValue_}) {
        // A chance of 20 adds 200 to the rating, while 4 points of resistance add 20 in the loop
        // below.
        sum += chance * kChanceWeight;
    }
    for (const int resistance : {DamageResistancePercent_, NegativeResistancePercent_})
        sum += static_cast<float>(resistance * kResistanceWeight);
    return saturatingInt(sum);
}

}  // namespace zeko
