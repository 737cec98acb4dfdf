/*
 * Works out what experience a kill is worth, splits it between the heroes and moves the task
 * counters on. shareExperience cuts a foe's worth by the level gap, doubles it under a potion and
 * hands each hero's part to gainExperience, which also deals with a rise in level. The task
 * functions stand apart from this: they turn a foe's number into row numbers of the main and daily
 * lists.
 */
#include "foes/KillRewards.h"

#include "actors/HeroArmature.h"
#include "actors/HitEffects.h"
#include "app/MusicManager.h"
#include "data/ActorDataTable.h"
#include "data/DBManager.h"
#include "data/StageDataTable.h"
#include "data/TaskDataTable.h"
#include "data/UserPropsDataTable.h"
#include "engine/skeleton/Armature.h"
#include "fight/FightScene.h"
#include "fight/StageEvents.h"

namespace zeko {
namespace {

constexpr int kOutlevelledDivisor = 10;
constexpr int kLevelUpTag = 30010;
constexpr int kLevelUpZOrder = 10000;
constexpr int kRescueMap = 1;

// A chapter's tasks: two main ones and a daily one for each of its enemies, then one of either for its boss.
constexpr int kEnemiesPerChapter = 3;
constexpr int kMainTasksPerChapter = 2 * kEnemiesPerChapter + 1;
constexpr int kDailyTasksPerChapter = kEnemiesPerChapter + 1;

void gainExperience(HeroArmature& hero, int share, bool isSteered) {
    hero.setAddExpValue(hero.getAddExpValue() + share);
    // Read before the experience goes in, since a rise is found by comparing the two levels.
    // Several levels gained at once still bring one reset and one effect.
    const int levelBefore = hero.getActorData()->getLevel();
    ActorDataTable::addActorExp(hero.getActorType(), share);
    if (hero.getActorData()->getLevel() <= levelBefore) return;

    hero.upgradeResetAttr(true, 1);
    if (!isSteered) return;
    playEffect(sounds::kHeroUpgrade);
    playOnce("ZEKO-HeroUpgrade", hero, {}, kLevelUpZOrder)->setTag(kLevelUpTag);
}

}  // namespace

int levelGap(const FightScene& scene, int foeLevel) {
    return scene.getHero()->getActorData()->getLevel() - foeLevel;
}

int enemyExperience(const FightScene& scene) {
    const int stage = scene.getStageID();
    const int floor = scene.getSceneID();
    if (isTaskMode(scene.getGameMode())) {
        // Stage 2, floor 3: 11 * 240 + 20 * 3 * 3 = 2820, which gives 28.
        return roundedShare((5 * stage + 1) * (75 * (stage + 1) + 15) + 20 * floor * (stage + 1), 100);
    }
    if (isEndlessMode(scene.getGameMode())) return roundedShare((floor + 50) * 30 * (floor + 51), 100);
    if (scene.getGameMode() != GameModeNormal || (stage == story::kMageStage && floor == kRescueMap)) return 0;
    return scene.getStageData()->getOneDropExpValue();
}

void shareExperience(FightScene& scene, int experience, int foeLevel) {
    if (isOutlevelled(levelGap(scene, foeLevel))) experience = roundedShare(experience, kOutlevelledDivisor);
    if (UserPropsDataTable::getExpPropsCount() > 0) experience *= 2;

    for (HeroArmature* hero : scene.getHeroVector()) {
        // While the mage is locked his third is lost; the steered hero still gets no more than two
        // thirds.
        if (hero->isMage() && !scene.getIsUnLockHeroTwo()) break;
        const bool isSteered = hero == scene.getHero();
        // 100 from a foe six levels below becomes 10, and 20 with a potion: 13 for the steered
        // hero, 7 for the other.
        const int share = roundedShare(isSteered ? 2 * experience : experience, 3);
        if (share > 0) gainExperience(*hero, share, isSteered);
    }
}

void advanceEnemyTasks(int enemyID) {
    const int chapter = enemyID / kEnemiesPerChapter;
    const int index = enemyID % kEnemiesPerChapter;
    if (chapter >= kChapterCount) return;
    // Enemy 4 is index 1 of chapter 1: main tasks 9 and 10, daily task 5.
    DBManager::addTaskPercent(task::kMain, chapter * kMainTasksPerChapter + 2 * index, 1);
    DBManager::addTaskPercent(task::kMain, chapter * kMainTasksPerChapter + 2 * index + 1, 1);
    DBManager::addTaskPercent(task::kDaily, chapter * kDailyTasksPerChapter + index, 1);
}

void advanceBossTasks(int bossType) {
    if (bossType >= kChapterCount) return;
    // The boss's task is the last of its chapter: for boss 1, main task 13 and daily task 7.
    DBManager::addTaskPercent(task::kMain, (bossType + 1) * kMainTasksPerChapter - 1, 1);
    DBManager::addTaskPercent(task::kDaily, (bossType + 1) * kDailyTasksPerChapter - 1, 1);
}

}  // namespace zeko
