/*
 * Decides which skins a hero's weapon, clothes and head are drawn from, and puts them on a
 * skeleton. A look comes from the worn equipment, from the numbers saved in the settings or from a
 * costume, and ends up as three skin names. dress() then spreads those names over the skeleton's
 * slots.
 */
#include "actors/HeroSkins.h"

#include "data/ActorDataTable.h"
#include "data/DefaultsKeys.h"
#include "engine/io/UserDefault.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace zeko {
namespace {

constexpr int kFollowEquipment = -1;  // stored as the head choice

constexpr const char* kBodySlots[] = {"right shoulder", "right arm",     "left shoulder",   "left arm",
                                      "clothes_0",      "clothes_1",     "right upper leg", "right lower leg",
                                      "left upper leg", "left lower leg"};
constexpr const char* kBeltAndSleeveSlots[] = {"left arm_0", "belt"};
constexpr const char* kHeadSlots[] = {"head", "eyes_0", "eyes_1", "eyes_2", "eyes_3"};

std::string equipmentSkin(int number) {
    return "eq" + std::to_string(number);
}

}  // namespace

// Uses the numbers as they stand, so 3, 2, 1 gives "eq3", "eq2", "eq1". Only worn() adds one.
HeroSkins HeroSkins::numbered(int weapon, int clothes, int head) {
    return {equipmentSkin(weapon), equipmentSkin(clothes), equipmentSkin(head)};
}

HeroSkins HeroSkins::worn(ActorDataTable& hero) {
    // Starting from bare leaves "eq0" wherever no piece is worn. Pieces of other sorts are passed
    // over.
    HeroSkins skins = all(kBare);
    for (const auto& piece : hero.getEquipmentDataList()) {
        // Level ID 0 becomes "eq1", since "eq0" is taken by the bare look.
        const std::string skin = equipmentSkin(piece->getEqLevelID() + 1);
        if (piece->getEqSortID() == eq_sort::kWeapon) skins.weapon = skin;
        if (piece->getEqSortID() == eq_sort::kClothes) skins.clothes = skin;
        if (piece->getEqSortID() == eq_sort::kHead) skins.head = skin;
    }
    return skins;
}

HeroSkins HeroSkins::chosen(ActorDataTable& hero, int heroIndex) {
    const UserDefault& settings = *UserDefault::getInstance();
    const int headChoice = settings.getInt(keys::actorSelHeadID(heroIndex));
    // The head setting alone carries this marker. When it is set, the saved weapon and clothes are
    // not read.
    if (headChoice == kFollowEquipment) return worn(hero);
    return numbered(settings.getInt(keys::actorSelWeaponID(heroIndex)),
                    settings.getInt(keys::actorSelClothesID(heroIndex)), headChoice);
}

HeroSkins HeroSkins::costume(int costumeID) {
    return all("eqSZ_" + std::to_string(costumeID));
}

void HeroSkins::dress(SkeletonAnimation& skeleton, Slots slots) const {
    skeleton.replacementParts(weapon, "sword");
    for (const char* slot : kBodySlots) skeleton.replacementParts(clothes, slot);
    // Without these two slots the skeleton keeps whatever its current skin shows there.
    if (slots == Slots::All) {
        for (const char* slot : kBeltAndSleeveSlots) skeleton.replacementParts(clothes, slot);
    }
    for (const char* slot : kHeadSlots) skeleton.replacementParts(head, slot);
}

}  // namespace zeko
