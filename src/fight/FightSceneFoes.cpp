/*
 * Brings the foes of each mode into the fight and tells whether they still hold it. The start
 * functions and addRushBosses set the counter of their mode and then create its foes, at once or a
 * second apart. Bosses enter through addBoss, and the first of them becomes nowBoss_ and gets the
 * boss bar. isFloorContested and hasLivingBoss read those counters and nowBoss_, and the end of
 * the fight waits on their answers.
 */
#include "actors/ConveyEnterArmature.h"
#include "app/CommonUtil.h"
#include "data/BossDataTable.h"
#include "data/DefaultsKeys.h"
#include "data/StageDataTable.h"
#include "engine/action/Actions.h"
#include "engine/io/UserDefault.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "fight/BossMsgLayout.h"
#include "fight/FightScene.h"
#include "fight/StageMaps.h"
#include "fight/WaveSpawner.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "foes/BossArmature.h"
#include "foes/EnemyArmature.h"

namespace zeko {
namespace {

/// An enemy at or below this height has dropped out of the map.
constexpr float kLowestLivingY = 20;
constexpr Vec2 kAboveEndPoint{0, 40};

constexpr int kRushBossesAtOnce = 4;
/// The four, and the two generations that each of them splits into.
constexpr int kRushBossTotal = 28;
constexpr int kRushLevelBonus = 15;
constexpr Vec2 kBelowPortal{0, -32};

constexpr int kTowerFloors = 100;
constexpr int kEndlessBossBaseLevel = 80;
constexpr int kMostEndlessBosses = 3;

}  // namespace

// An enemy that fell out of the map is left out even if it is not dead, or it could hold up the
// fight for good.
int FightScene::getEnemyCount() {
    return static_cast<int>(std::ranges::count_if(findActors<ActorBase>(), [](const ActorBase* actor) {
        return actor->isEnemy() && actor->getPositionY() > kLowestLivingY && !actor->isIn(ActorBase::StatusDead);
    }));
}

bool FightScene::hasLivingBoss() const {
    return nowBoss_ && !nowBoss_->isIn(ActorBase::StatusDead) && nowBoss_->getHPValue() > 0;
}

bool FightScene::isFloorContested() const {
    // A tower floor is held by its main enemies or a living boss, so lesser enemies do not count.
    // An endless floor is held by its boss count alone.
    return isTaskMode(GameMode_) ? TaskStageMainEnemyCount_ > 0 || hasLivingBoss() : EndlessStageBossCount_ > 0;
}

void FightScene::setEnemyVectorIsNull(bool spent) {
    waves_->setListSpent(spent);
}

bool FightScene::getEnemyVectorIsNull() const {
    return waves_->isListSpent();
}

// Only makes the enemy. The caller has to check for null and add it to the actor layer, which
// addBoss does for bosses.
ActorBase* FightScene::createEnemy(int enemyID, int level, Vec2 position, bool isElite) {
    return EnemyArmature::createEnemy(this, enemyID, level, position, isElite, false);
}

ActorBase* FightScene::addBoss(int bossID, int level) {
    ActorBase* boss = BossArmature::createBoss(this, bossID, level, MapLayer_->getEndPoint() + kAboveEndPoint);
    if (!boss) return nullptr;
    getActorLayer()->addChild(boss);
    // Later bosses leave the bar and nowBoss_ with the first one.
    if (!nowBoss_) showBossBar(boss);
    return boss;
}

void FightScene::showBossBar(ActorBase* boss) {
    nowBoss_ = boss;
    BossMsgLayout_ = BossMsgLayout::createBossMsgLayout(this, boss->getTempHPValue());
    FightUINode_->addChild(BossMsgLayout_);
}

void FightScene::addStageBoss() {
    if (StageData_->BossID != StageDataTable::kNoBoss) addBoss(StageData_->BossID, StageData_->BossLevel);
}

void FightScene::addRushBosses() {
    // That is seven for each of the four that start. The closing countdown of the boss rush does
    // not run until this is down to zero.
    MokuStageBossCount_ = kRushBossTotal;
    const auto* row = BossDataTable::getRow(StageID_);
    if (!row) return logError("The boss table has no boss for boss rush {}", StageID_);

    const auto& portals = ConveyEnterArmatureVector_;
    const int portalCount = static_cast<int>(portals.size());
    for (int i = 0; i < kRushBossesAtOnce; ++i) {
        auto* boss = addBoss(row->getID(), row->getLevel() + kRushLevelBonus);
        if (!boss) return;
        // The value portalCount, one past the last portal index, stands for the end point. With
        // three portals, 0 to 2 pick a portal and 3 the end point.
        const int spot = CommonUtil::getRand(0, portalCount);
        boss->place(spot == portalCount ? MapLayer_->getEndPoint() : portals[spot]->getPosition() + kBelowPortal);
        boss->restartFlight(0);  // or its fall would go on from where it was made
    }
}

void FightScene::startTaskFloor() {
    TaskStageDanValueLevel_ = UserDefault::getInstance()->getInt(keys::taskStageDanValueLevel(StageID_));
    TaskStageMainEnemyCount_ =
        static_cast<float>(CommonUtil::kTaskFloors[SceneID_ % stage_maps::kFloorCycle].mainEnemyCount);

    const int enemyID = WaveSpawner::kFirstMainEnemy + StageID_;
    // Each floor adds 2 levels and each difficulty 200: SceneID_ 10 at difficulty 1 gives (10 +
    // 100) * 2 = 220 above the base level.
    const int level = (SceneID_ + TaskStageDanValueLevel_ * kTowerFloors) * 2 +
                      WaveSpawner::baseLevelOf(enemyID, WaveSpawner::RowOfKind::First);
    // Main enemies come a second apart: a count of 3 puts them at 0, 1 and 2 seconds.
    for (float second = 0; second < TaskStageMainEnemyCount_; ++second) {
        runAction(act::after(second, [=, this] {
            if (auto* enemy = createEnemy(enemyID, level, MapLayer_->getEndPoint() + kAboveEndPoint, false)) {
                getActorLayer()->addChild(enemy);
            }
        }));
    }

    if (stage_maps::isBossFloor(SceneID_)) {
        for (Sprite* tile : getMapTiles()) tile->setShader(Shader::get("shader/stageMapColor_0"));
        // A tower whose boss the table lists more than once meets the last of them.
        const auto rows =
            BossDataTable::findRows([this](const BossDataTable& boss) { return boss.getID() == StageID_; });
        // The boss gains a level for every two floors, rounded down: SceneID_ 9 adds 4.
        if (!rows.empty()) addBoss(StageID_, rows.back()->getLevel() + SceneID_ / 2);
    }
    addFloorLabels(TaskStageDanValueLevel_);
}

void FightScene::startEndlessFloor() {
    EndlessStageDanValueLevel_ = UserDefault::getInstance()->getInt(keys::kEndlessStageDanValueLevel);
    // One boss in the first cycle of floors, two in the second, and three from the third on.
    EndlessStageBossCount_ = static_cast<float>(std::min(SceneID_ / stage_maps::kFloorCycle + 1, kMostEndlessBosses));
    for (float second = 0; second < EndlessStageBossCount_; ++second) {
        // The boss ids repeat after kChapterCount floors, but the level keeps rising: SceneID_ 10
        // gives 10 * 2 + 80 = 100.
        runAction(
            act::after(second, [this] { addBoss(SceneID_ % kChapterCount, SceneID_ * 2 + kEndlessBossBaseLevel); }));
    }
    addFloorLabels(EndlessStageDanValueLevel_);
}

}  // namespace zeko
