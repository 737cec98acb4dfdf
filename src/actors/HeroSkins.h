#pragma once

#include <string>

#include "Prelude.h"

namespace engine {
class SkeletonAnimation;
}

namespace zeko {

class ActorDataTable;

// The skins that a hero skeleton's three groups of slots take their pictures from.
struct HeroSkins {
    static constexpr const char* kBare = "eq0";
    static constexpr const char* kDivine = "eq6";
    static constexpr const char* kSlayMode = "eqVX_0";

    std::string weapon;
    std::string clothes;
    std::string head;

    static HeroSkins all(const std::string& skin) { return {skin, skin, skin}; }
    static HeroSkins numbered(int weapon, int clothes, int head);
    // "eq0" for an empty slot, "eq1" to "eq6" by the worn piece's tier.
    static HeroSkins worn(ActorDataTable& hero);
    // The look picked in the dress-up dialog, or the worn pieces when that is what was picked.
    static HeroSkins chosen(ActorDataTable& hero, int heroIndex);
    static HeroSkins costume(int costumeID);

    // The tutorial hero keeps its skeleton's own belt and second left arm.
    enum class Slots { All, WithoutBeltAndSleeve };
    void dress(SkeletonAnimation& skeleton, Slots slots = Slots::All) const;

    bool operator==(const HeroSkins&) const = default;
};

}  // namespace zeko
