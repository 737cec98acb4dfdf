#pragma once

#include "data/DataTable.h"

namespace zeko {

inline constexpr int kStagesPerChapter = 10;
inline constexpr int kChapterCount = 5;
inline constexpr int kStageCount = kStagesPerChapter * kChapterCount;

/// A normal stage with its foes and loot. A row's position is its stage id.
class StageDataTable : public DataTable<StageDataTable> {
public:
    static constexpr int kNoBoss = -1;

    struct EnemyData {
        int enemyID = 0;
        int level = 0;
        int count = 0;
        bool isBoss = false;  ///< The group is elite. Only the fight adds such groups.
    };

    // Each `rate` is a chance in percent.
    struct DropEqData {
        int eqID = 0;
        int level = 0;
        float rate = 0;
    };
    struct DropGemData {
        int gemID = 0;
        float rate = 0;
    };
    struct DropPropsData {
        int propsID = 0;
        float rate = 0;
    };

    /// The stored row, or null.
    static StageDataTable* getStageData(int stageID) { return getRow(stageID); }

    std::vector<DropEqData> DropEqDataVector;
    std::vector<DropGemData> DropGemDataVector;
    std::vector<DropPropsData> DropPropsDataVector;
    std::vector<EnemyData> EnemyDataVector;
    int BossID = kNoBoss;
    int BossLevel = 0;

    PROPERTY(int, StageID);
    PROPERTY(std::string, Title);
    PROPERTY(std::string, Msg);
    PROPERTY(int, MapCount);
    PROPERTY(int, MainEnemyID);  ///< On a chapter's last stage, a boss id.
    PROPERTY(int, DropHPValue);  ///< Points in one dropped potion.
    PROPERTY(int, DropMPValue);
    PROPERTY(int, EnemyCount);
    PROPERTY(int, OneDropExpValue);  ///< What each enemy gives.
    PROPERTY(int, OneDropGoldValue);

private:
    friend DataTable;
    void read(const RowMap& row);

    void readEnemyGroups(const RowMap& row);
    void readDrops(const RowMap& row);
    void shareOutRewards();
};

}  // namespace zeko
