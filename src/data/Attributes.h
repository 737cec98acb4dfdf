#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/DataTable.h"

namespace zeko {

/// The attributes of heroes, pets, foes and equipment, in the order that screens and growth tables list them.
enum class Attribute { HP, MP, PAttack, SAttack, PDefense, SDefense, Hit, Miss, RestoreHP, RestoreMP };

/// The six that grow by a factor of their level-1 value.
inline constexpr std::array kCoreAttributes = {Attribute::HP,      Attribute::MP,       Attribute::PAttack,
                                               Attribute::SAttack, Attribute::PDefense, Attribute::SDefense};
/// The two that grow by a fixed amount a level.
inline constexpr std::array kRatingAttributes = {Attribute::Hit, Attribute::Miss};
/// The eight that pills raise and that equipment rolls extras for.
inline constexpr std::array kBonusAttributes = {Attribute::HP,      Attribute::MP,       Attribute::PAttack,
                                                Attribute::SAttack, Attribute::PDefense, Attribute::SDefense,
                                                Attribute::Hit,     Attribute::Miss};
inline constexpr std::array kAllAttributes = {
    Attribute::HP,       Attribute::MP,  Attribute::PAttack, Attribute::SAttack,   Attribute::PDefense,
    Attribute::SDefense, Attribute::Hit, Attribute::Miss,    Attribute::RestoreHP, Attribute::RestoreMP};

inline constexpr int kMaxAttackSpeed = 150;
inline constexpr int kMaxMoveSpeed = 800;

/// The column that holds the attribute in a definition: "hpValue", "pAttackValue" ...
const char* attributeColumn(Attribute attribute);
/// The column that holds a bonus to it in the save: "addHpValue", "addPAttackValue" ...
const char* bonusColumn(Attribute attribute);

template <class Value>
struct AttributeSet {
    std::array<Value, kAllAttributes.size()> values{};

    constexpr Value& operator[](Attribute attribute) { return values[static_cast<size_t>(attribute)]; }
    constexpr const Value& operator[](Attribute attribute) const { return values[static_cast<size_t>(attribute)]; }
};

AttributeSet<int> readIntAttributes(const RowMap& row);
AttributeSet<float> readFloatAttributes(const RowMap& row, const char* (*columnOf)(Attribute));

/// The body size in the columns "width" and "height".
Size readActorSize(const RowMap& row);
/// The column "hurtID" as it appears in the names of hit flashes: 7 is "0007".
std::string readHurtID(const RowMap& row);

/// Chances, in percent, of what a hero's blows can do besides damage.
class EffectChances {
public:
    PROPERTY(float, CritPercentValue);
    PROPERTY(float, DizzinessPercentValue);
    PROPERTY(float, PoisoningPercentValue);
    PROPERTY(float, FrozenPercentValue);
    PROPERTY(float, WeakPercentValue);
    PROPERTY(float, RallyPercentValue);

protected:
    void readEffectChances(const RowMap& row);
    void clearEffectChances() { *this = {}; }
    void addEffectChances(const EffectChances& other);
};

/// What gems give to the piece they are set in, and worn pieces to their hero. All in percent.
class GemBonuses {
public:
    PROPERTY(int, DamageResistancePercent);
    PROPERTY(int, NegativeResistancePercent);
    PROPERTY(float, VampirePercent);
    PROPERTY(float, RestoreHpPercent);
    PROPERTY(float, RestoreMpPercent);

protected:
    void clearGemBonuses() { *this = {}; }
    void addGemBonuses(const GemBonuses& other);
};

}  // namespace zeko

/// A named getter and setter for one element of an AttributeSet.
#define ATTRIBUTE_PROPERTY(Type, Name, attributes, which) \
    Type get##Name() const {                              \
        return (attributes)[::zeko::Attribute::which];    \
    }                                                     \
    void set##Name(Type value) {                          \
        (attributes)[::zeko::Attribute::which] = value;   \
    }                                                     \
    static_assert(true)

/// getHPValue, getMPValue, getPAttackValue, getSAttackValue, getPDefenseValue, getSDefenseValue, getRestoreHPValue,
/// getRestoreMPValue and their setters, with `Prefix` after the "get" or "set".
#define STAT_PROPERTIES(Type, Prefix, attributes)                            \
    ATTRIBUTE_PROPERTY(Type, Prefix##HPValue, attributes, HP);               \
    ATTRIBUTE_PROPERTY(Type, Prefix##MPValue, attributes, MP);               \
    ATTRIBUTE_PROPERTY(Type, Prefix##PAttackValue, attributes, PAttack);     \
    ATTRIBUTE_PROPERTY(Type, Prefix##SAttackValue, attributes, SAttack);     \
    ATTRIBUTE_PROPERTY(Type, Prefix##PDefenseValue, attributes, PDefense);   \
    ATTRIBUTE_PROPERTY(Type, Prefix##SDefenseValue, attributes, SDefense);   \
    ATTRIBUTE_PROPERTY(Type, Prefix##RestoreHPValue, attributes, RestoreHP); \
    ATTRIBUTE_PROPERTY(Type, Prefix##RestoreMPValue, attributes, RestoreMP)

/// STAT_PROPERTIES, and getHitValue and getMissValue too.
#define ATTRIBUTE_PROPERTIES(Type, Prefix, attributes)           \
    STAT_PROPERTIES(Type, Prefix, attributes);                   \
    ATTRIBUTE_PROPERTY(Type, Prefix##HitValue, attributes, Hit); \
    ATTRIBUTE_PROPERTY(Type, Prefix##MissValue, attributes, Miss)
