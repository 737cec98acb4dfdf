/*
 * Turns the columns of a table row into attribute sets, a body size, a hit-flash number and
 * percentages. Two name tables, indexed by Attribute, say which column belongs to which attribute,
 * and the set readers loop over kAllAttributes to fill every slot. The add methods sum percentages
 * field by field.
 */
#include "data/Attributes.h"

namespace zeko {
namespace {

using Reader = DBDataBaseTable;

// The enum's value is the index, so the names must stay in the order of Attribute: SDefense is 5
// and picks the sixth name, "sDefenseValue".
constexpr AttributeSet<const char*> kAttributeColumns = {{"hpValue", "mpValue", "pAttackValue", "sAttackValue",
                                                          "pDefenseValue", "sDefenseValue", "hitValue", "missValue",
                                                          "restoreHPValue", "restoreMPValue"}};
// Same order as above. The spelling differs, "addRestoreHpValue" against "restoreHPValue", so
// these names cannot be built by putting a prefix before the others.
constexpr AttributeSet<const char*> kBonusColumns = {{"addHpValue", "addMpValue", "addPAttackValue", "addSAttackValue",
                                                      "addPDefenseValue", "addSDefenseValue", "addHitValue",
                                                      "addMissValue", "addRestoreHpValue", "addRestoreMpValue"}};

}  // namespace

const char* attributeColumn(Attribute attribute) {
    return kAttributeColumns[attribute];
}

const char* bonusColumn(Attribute attribute) {
    return kBonusColumns[attribute];
}

AttributeSet<int> readIntAttributes(const RowMap& row) {
    AttributeSet<int> values;
    for (const Attribute attribute : kAllAttributes)
        values[attribute] = Reader::getIntValue(row, attributeColumn(attribute));
    return values;
}

// `columnOf` chooses the name table, so the same loop can read definitions or saved bonuses.
AttributeSet<float> readFloatAttributes(const RowMap& row, const char* (*columnOf)(Attribute)) {
    AttributeSet<float> values;
    for (const Attribute attribute : kAllAttributes)
        values[attribute] = Reader::getFloatValue(row, columnOf(attribute));
    return values;
}

Size readActorSize(const RowMap& row) {
    return {static_cast<float>(Reader::getIntValue(row, "width")),
            static_cast<float>(Reader::getIntValue(row, "height"))};
}

// Pads to two digits behind a fixed "00": 12 gives "0012", while 123 would give five characters,
// "00123".
std::string readHurtID(const RowMap& row) {
    return fmt::format("00{:02}", Reader::getIntValue(row, "hurtID"));
}

void EffectChances::readEffectChances(const RowMap& row) {
    CritPercentValue_ = Reader::getFloatValue(row, "critPercentValue");
    DizzinessPercentValue_ = Reader::getFloatValue(row, "dizzinessPercentValue");
    PoisoningPercentValue_ = Reader::getFloatValue(row, "poisoningPercentValue");
    FrozenPercentValue_ = Reader::getFloatValue(row, "frozenPercentValue");
    WeakPercentValue_ = Reader::getFloatValue(row, "weakPercentValue");
    RallyPercentValue_ = Reader::getFloatValue(row, "rallyPercentValue");
}

// Plain sums without a cap: 60 and 50 give 110. A new chance must be added here and in
// readEffectChances.
void EffectChances::addEffectChances(const EffectChances& other) {
    CritPercentValue_ += other.CritPercentValue_;
    DizzinessPercentValue_ += other.DizzinessPercentValue_;
    PoisoningPercentValue_ += other.PoisoningPercentValue_;
    FrozenPercentValue_ += other.FrozenPercentValue_;
    WeakPercentValue_ += other.WeakPercentValue_;
    RallyPercentValue_ += other.RallyPercentValue_;
}

void GemBonuses::addGemBonuses(const GemBonuses& other) {
    DamageResistancePercent_ += other.DamageResistancePercent_;
    NegativeResistancePercent_ += other.NegativeResistancePercent_;
    VampirePercent_ += other.VampirePercent_;
    RestoreHpPercent_ += other.RestoreHpPercent_;
    RestoreMpPercent_ += other.RestoreMpPercent_;
}

}  // namespace zeko
