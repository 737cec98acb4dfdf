#pragma once

// What a kill earns besides its loot.
namespace zeko {

class FightScene;

// The steered hero's level less the foe's.
int levelGap(const FightScene& scene, int foeLevel);

// Such a foe gives far less of everything.
constexpr bool isOutlevelled(int levelGap) {
    return levelGap > 5;
}

// To the nearest whole number, halves up.
constexpr int roundedShare(double value, double divisor) {
    return static_cast<int>(value / divisor + 0.5);
}

// What any enemy on this map or floor is worth.
int enemyExperience(const FightScene& scene);
// Two thirds go to the steered hero and one to the other, after the level gap and the experience potion.
void shareExperience(FightScene& scene, int experience, int foeLevel);

void advanceEnemyTasks(int enemyID);
void advanceBossTasks(int bossType);

}  // namespace zeko
