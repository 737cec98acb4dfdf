#pragma once

#include "data/Saturating.h"

// The arithmetic of a hit. Every step is single precision and truncates; the game's balance depends on that.
namespace zeko {

constexpr int kPhysical = 0;
constexpr int kSpecial = 1;

// An attack or a defence under the weakness buff.
constexpr int weakened(int value) {
    return static_cast<int>(static_cast<float>(value) * 0.9f + 0.5f);
}

// What a running combo adds to a hero's attack: 10 for every full ten hits.
constexpr int comboBonus(int combo) {
    return combo / 10 * 10;
}

// Special attacks are halved on everyone but the heroes, who each have their own toughness. A hero of neither
// kind has none: 0 says that the attack goes through whole.
constexpr float damageDivisor(bool targetIsHero, int targetHurtType, int attackerHurtType) {
    const bool physical = attackerHurtType == kPhysical;
    if (!targetIsHero) return physical ? 1.f : 2.f;
    if (targetHurtType == kPhysical) return physical ? 1.7f : 1.5f;
    if (targetHurtType == kSpecial) return physical ? 1.f : 1.6f;
    return 0;
}

constexpr int baseDamage(int attack, int defence, float divisor) {
    if (divisor == 0) return attack;
    if (attack + defence == 0) return 0;
    const auto strength = static_cast<float>(attack);
    return static_cast<int>(strength * (strength / static_cast<float>(attack + defence)) / divisor);
}

constexpr int percentOf(int value, float percent) {
    return saturatingInt(static_cast<float>(value) * percent / 100);
}

}  // namespace zeko
