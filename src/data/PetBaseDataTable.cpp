/*
 * Loads the kinds of pet and finds one by id, filling the fields inherited from PetInfo along with
 * the row's own level.
 */
#include "data/PetBaseDataTable.h"

namespace zeko {

void PetBaseDataTable::read(const RowMap& row) {
    PetID_ = getIntValue(row, "petID");
    Name_ = getStringValue(row, "name");
    Msg_ = getStringValue(row, "msg");
    TalentMsg_ = getStringValue(row, "talentMsg");
    TalentValueMsg_ = getStringValue(row, "talentValueMsg");
    InitDir_ = getIntValue(row, "initDir");
    ArmatureName_ = getStringValue(row, "armatureName");
    AttackType_ = getIntValue(row, "attackType");
    HurtType_ = getIntValue(row, "hurtType");
    Level_ = getIntValue(row, "level");
    AttackSpeedValue_ = getIntValue(row, "attackSpeedValue");
    MoveSpeedValue_ = getIntValue(row, "moveSpeedValue");
    MoveCheckDis_ = getIntValue(row, "moveCheckDis");
    AttackSoundName_ = getStringValue(row, "attackSoundName");
    SellValue_ = getIntValue(row, "sellValue");
    attributes_ = readIntAttributes(row);
    // Fills the part inherited from EffectChances, separately from the attributes above.
    readEffectChances(row);
    ActorSize_ = readActorSize(row);
    HurtID_ = readHurtID(row);
}

PetBaseDataTable* PetBaseDataTable::findDataByPetID(int petID) {
    // The result is the shared stored row, so scaling or altering it in place would change that
    // kind of pet for later callers.
    return findRow([petID](const auto& row) { return row.getPetID() == petID; });
}

}  // namespace zeko
