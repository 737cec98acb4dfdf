#pragma once

#include "data/Attributes.h"

namespace zeko {

/// What a kind of pet and an owned pet have in common. The effect chances go to the hero that it follows.
class PetInfo : public EffectChances {
public:
    ATTRIBUTE_PROPERTIES(int, , attributes_);

    PROPERTY(int, PetID);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Msg);
    PROPERTY(std::string, TalentMsg);
    PROPERTY(std::string, TalentValueMsg);
    PROPERTY(int, InitDir);
    PROPERTY(std::string, ArmatureName);
    PROPERTY(int, AttackType);
    PROPERTY(int, HurtType);
    PROPERTY(int, AttackSpeedValue);
    PROPERTY(int, MoveSpeedValue);
    PROPERTY(int, MoveCheckDis);
    PROPERTY(Size, ActorSize);
    PROPERTY(std::string, HurtID);
    PROPERTY(std::string, AttackSoundName);
    PROPERTY(int, SellValue);

protected:
    AttributeSet<int> attributes_;
};

/// A kind of pet, with its values at level 1.
class PetBaseDataTable : public DataTable<PetBaseDataTable>, public PetInfo {
public:
    /// The stored row, or null.
    static PetBaseDataTable* findDataByPetID(int petID);

    PROPERTY(int, Level);

private:
    friend DataTable;
    void read(const RowMap& row);
};

}  // namespace zeko
