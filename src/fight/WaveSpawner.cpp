/*
 * Brings enemies into the fight in waves. When few are left, updateStage() or updateFloor() counts
 * down to a banner, which marks a batch as pending; scheduleBatch() then turns the batch into
 * delayed spawn() calls. stillToAppear_ counts those that are scheduled but not yet due. A stage
 * uses up the finite list in groups_, while tower and endless floors make up a new batch for each
 * wave.
 */
#include "fight/WaveSpawner.h"

#include "actors/ActorBase.h"
#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/EnemyDataTable.h"
#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"
#include "fight/FightScene.h"
#include "fight/StageMaps.h"
#include "fight/map/KZObjectTMXLayer.h"

namespace zeko {
namespace {

// The next wave is announced once no more than so many enemies are left.
constexpr int kStageStragglers = 2;
constexpr int kFloorStragglers = 4;

constexpr size_t kStageBatchSize = 8;
constexpr int kEndlessBatchSize = 6;
constexpr float kArrivalSpacing = 0.5f;
constexpr float kBannerDelay = 2;
constexpr int kBannerZOrder = 99;

/// On the floors where the first kind comes alone.
constexpr int kLoneKindCount = 6;
constexpr int kKindsPerChapter = 3;
constexpr int kLevelsPerDifficulty = 50;
constexpr int kDefaultBaseLevel = 15;
constexpr int kEndlessFloorOffset = 55;

// An enemy is dropped on a grid point and then probes up and down for a floor.
constexpr Vec2 kUnplaced{480, 320};
constexpr Size kGridCell{64, 320};
constexpr int kGridColumns = 26;
constexpr int kProbes = 16;
constexpr float kProbeStep = 200;
constexpr int kMostGridPoints = 100;

void showBanner(Node& scene) {
    playEffect("audio/newWaveTip.mp3");
    auto* banner = ui::ImageView::create("ui/imgNewWaveTip.png");
    banner->setScaleY(0.01f);
    banner->setPosition({CommonUtil::getVisibleSize().width / 2, 480});
    banner->runAction(act::sequence(act::ease(Ease::BackOut, act::scaleTo(0.1f, 1, 1.2f)),
                                    act::ease(Ease::BackOut, act::scaleTo(0.2f, 1, 1)), act::delay(2),
                                    act::scaleTo(0.2f, 1, 0.01f), act::removeSelf()));
    scene.addChild(banner, kBannerZOrder);
}

}  // namespace

// An enemy id may have several rows with different levels, so the caller picks the first or the
// last; an id without rows gets level 15.
int WaveSpawner::baseLevelOf(int enemyID, RowOfKind which) {
    const auto rows = EnemyDataTable::findRows([=](const EnemyDataTable& enemy) { return enemy.getID() == enemyID; });
    if (rows.empty()) return kDefaultBaseLevel;
    return (which == RowOfKind::First ? rows.front() : rows.back())->getLevel();
}

void WaveSpawner::fillFromStage(const StageDataTable& stage) {
    groups_ = stage.EnemyDataVector;
    // The elite combines the highest id and the highest level, which may come from different
    // groups: enemy 3 at level 12 and enemy 5 at level 10 give enemy 5 at level 12.
    Arrival elite{.enemyID = 0, .level = 1, .count = 1, .isBoss = true};
    for (auto& group : groups_) {
        if (scene_.getSceneID() != 0) ++group.count;
        elite.enemyID = std::max(elite.enemyID, group.enemyID);
        elite.level = std::max(elite.level, group.level);
    }
    // Added after the loop, so its count stays 1 on later maps, where each other group gets one
    // more.
    if (stage_maps::isLastMap(scene_.getStageID(), scene_.getSceneID())) groups_.push_back(elite);
}

// True means that no one else will come, not that the field is empty: the list is spent and its
// last batch has appeared.
bool WaveSpawner::updateStage(float dt) {
    if (isBatchPending_) {
        scheduleBatch(takeStageBatch(), kArrivalSpacing);
        return false;
    }
    if (isListSpent_) return stillToAppear_ == 0;
    if (scene_.getEnemyCount() <= kStageStragglers) countDownToBanner(dt);
    return false;
}

void WaveSpawner::updateFloor(float dt) {
    // Waits for the whole batch to appear; otherwise the low count during its arrival would
    // already announce the next one.
    if (stillToAppear_ == 0 && scene_.getEnemyCount() <= kFloorStragglers) countDownToBanner(dt);
    if (isBatchPending_) scheduleBatch(isTaskMode(scene_.getGameMode()) ? makeTowerBatch() : makeEndlessBatch(), 0);
}

// The time runs only while the callers find few enough enemies, and it pauses, without a reset,
// when they do not.
void WaveSpawner::countDownToBanner(float dt) {
    newWaveTipTime_ -= dt;
    if (newWaveTipTime_ > 0) return;
    showBanner(scene_);
    newWaveTipTime_ = kBannerDelay;
    isBatchPending_ = true;
}

/// One enemy from each group in turn.
std::vector<WaveSpawner::Arrival> WaveSpawner::takeStageBatch() {
    std::vector<Arrival> batch;
    // Groups with 10 and 2 enemies give A B A B A A A A: the second runs out after two rounds, and
    // four of the first are left for the next wave.
    do {
        for (auto& group : groups_) {
            if (group.count <= 0 || batch.size() == kStageBatchSize) continue;
            --group.count;
            batch.push_back(group);
        }
        // A dead chapter boss ends the list even if groups still have enemies; those already in
        // this batch still come.
        isListSpent_ =
            isChapterBossDead() || std::ranges::none_of(groups_, [](auto& group) { return group.count > 0; });
    } while (!isListSpent_ && batch.size() < kStageBatchSize);
    return batch;
}

// Applies to the last stage of a chapter; without a boss on record the answer is false.
bool WaveSpawner::isChapterBossDead() const {
    const ActorBase* boss = scene_.getNowBossArmature();
    return (scene_.getStageID() + 1) % kStagesPerChapter == 0 && boss && boss->isIn(ActorBase::StatusDead);
}

std::vector<WaveSpawner::Arrival> WaveSpawner::makeTowerBatch() const {
    const int floor = scene_.getSceneID();
    // On floor 7 with a tier of 1 this is 7 / 2 + 50 + 1 = 54 levels on top of the enemy's own,
    // the half being dropped.
    const int levelBonus = floor / 2 + scene_.getTaskStageDanValueLevel() * kLevelsPerDifficulty + 1;
    const auto& row = CommonUtil::kTaskFloors[floor % stage_maps::kFloorCycle];
    // The first kind comes in the same number as the second; where the second is absent, six of
    // the first come alone.
    const int counts[kKindsPerChapter] = {row.secondKindCount > 0 ? row.secondKindCount : kLoneKindCount,
                                          row.secondKindCount, row.thirdKindCount};
    std::vector<Arrival> batch;
    for (int kind = 0; kind < kKindsPerChapter; ++kind) {
        // Each tower has three ids in a row: tower 2 uses 6, 7 and 8.
        const int enemyID = scene_.getStageID() * kKindsPerChapter + kind;
        batch.insert(batch.end(), counts[kind], {enemyID, baseLevelOf(enemyID, RowOfKind::Last) + levelBonus});
    }
    return batch;
}

std::vector<WaveSpawner::Arrival> WaveSpawner::makeEndlessBatch() const {
    const int chapter = scene_.getSceneID() % kChapterCount;
    // Floor 10 gives (10 + 55) * 2 = level 130.
    const int level = (scene_.getSceneID() + kEndlessFloorOffset) * 2;
    // The second chapter's main enemy strikes from afar, so a wave holds only one of it.
    std::vector<Arrival> batch(kEndlessBatchSize - 1, {kFirstMainEnemy + (chapter == 1 ? 0 : chapter), level});
    batch.push_back({kFirstMainEnemy + chapter, level});
    return batch;
}

// For a stage the first enemy comes after 0.5 s and the eighth after 4 s; on a floor the first has
// no delay.
void WaveSpawner::scheduleBatch(const std::vector<Arrival>& batch, float firstDelay) {
    isBatchPending_ = false;
    float delay = firstDelay;
    for (const Arrival& arrival : batch) {
        // Counted on scheduling, so the updates know of enemies that do not exist yet.
        ++stillToAppear_;
        scene_.getActorLayer()->runAction(act::after(delay, [this, arrival] { spawn(arrival); }));
        delay += kArrivalSpacing;
    }
}

void WaveSpawner::spawn(const Arrival& arrival) {
    // Must come before the early returns: an enemy that is never made would otherwise keep the
    // count above zero, and no stage or floor could move on.
    --stillToAppear_;
    if (scene_.getGameMode() != GameModeNormal && !scene_.isFloorContested()) return;
    ActorBase* enemy = scene_.createEnemy(arrival.enemyID, arrival.level, kUnplaced, arrival.isBoss);
    if (!enemy) return;

    // Map collisions are off while the enemy is tried at one position after another, and on again
    // before it joins the layer.
    enemy->setIsCheckCollisionMapRect(false);
    // If no floor was found, the map's end point serves as the position.
    if (!placeOnFloor(*enemy)) enemy->place(scene_.getMapLayer()->getEndPoint());
    enemy->setIsCheckCollisionMapRect(true);
    scene_.getActorLayer()->addChild(enemy);
}

bool WaveSpawner::placeOnFloor(ActorBase& enemy) const {
    // Adding 0.5 before the cut rounds to the nearest row: a height of 900 gives 2.8, so 3.
    const int rows = static_cast<int>(scene_.getMapLayer()->getMapSize().height / kGridCell.height + 0.5f);
    const auto probe = [&](float y) {
        enemy.setPositionY(y);
        enemy.setIsInitPostion(true);
        return enemy.checkLineIntersect();
    };
    for (int tried = 0; tried < kMostGridPoints && !enemy.getIsLineIntersect(); ++tried) {
        const float x = CommonUtil::getRand(1, kGridColumns) * kGridCell.width;
        enemy.place({x, CommonUtil::getRand(0, rows) * kGridCell.height});
        const float y = enemy.getPositionY();
        // Searches outwards in turn, 200 above, 200 below, 400 above and so on up to 3200, and
        // stops at the first floor. That also ends the outer loop, which otherwise gives up after
        // 100 grid points.
        for (int i = 1; i <= kProbes; ++i) {
            if (probe(y + kProbeStep * i) || probe(y - kProbeStep * i)) break;
        }
    }
    return enemy.getIsLineIntersect();
}

}  // namespace zeko
