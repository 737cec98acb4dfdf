#pragma once

#include <functional>
#include <vector>

#include "data/StageDataTable.h"

namespace zeko {

class ActorBase;
class FightScene;

/// Announces and brings in the ordinary enemies: a normal stage's wave list, batch by batch, or the endless supply of
/// a tower or endless floor.
class WaveSpawner {
public:
    /// Enemy ids from here on are the main enemies of the towers.
    static constexpr int kFirstMainEnemy = 100;

    /// Which row names a kind that the enemy table lists more than once.
    enum class RowOfKind { First, Last };
    /// A kind that the table lacks is of a default level.
    static int baseLevelOf(int enemyID, RowOfKind which);

    explicit WaveSpawner(FightScene& scene) : scene_(scene) {}

    /// Later maps of a stage add one enemy to each group, and the last adds an elite.
    void fillFromStage(const StageDataTable& stage);
    /// One tick of a normal stage. True once every enemy that is to come has come.
    bool updateStage(float dt);
    /// One tick of a tower or endless floor that is still being fought.
    void updateFloor(float dt);

    const std::vector<StageDataTable::EnemyData>& getEnemyDataVector() const { return groups_; }
    bool isListSpent() const { return isListSpent_; }
    void setListSpent(bool spent) { isListSpent_ = spent; }

private:
    using Arrival = StageDataTable::EnemyData;

    void countDownToBanner(float dt);
    std::vector<Arrival> takeStageBatch();
    bool isChapterBossDead() const;
    std::vector<Arrival> makeTowerBatch() const;
    std::vector<Arrival> makeEndlessBatch() const;
    void scheduleBatch(const std::vector<Arrival>& batch, float firstDelay);
    void spawn(const Arrival& arrival);
    bool placeOnFloor(ActorBase& enemy) const;

    FightScene& scene_;
    std::vector<StageDataTable::EnemyData> groups_;
    bool isListSpent_ = false;
    /// The banner has been shown; its batch is scheduled next.
    bool isBatchPending_ = false;
    int stillToAppear_ = 0;
    float newWaveTipTime_ = 3;
};

}  // namespace zeko
