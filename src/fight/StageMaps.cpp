#include "fight/StageMaps.h"

#include <regex>

#include "app/CommonUtil.h"
#include "data/StageDataTable.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefault.h"

namespace zeko::stage_maps {
namespace {

/// Only a stage's first three maps are lent to towers and endless floors.
constexpr int kLastLentMap = 2;
constexpr int kMostDraws = 500;

std::string drawFromChapter(int chapter) {
    const int firstStage = chapter * kStagesPerChapter;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const int stageID = CommonUtil::getRand(firstStage, firstStage + kStagesPerChapter - 1);
        std::string file = fileName(stageID, CommonUtil::getRand(0, kLastLentMap));
        if (Files::exists(file)) return file;
    }
    return fileName(firstStage, 0);
}

std::string towerMapKey(GameMode mode, int tower) {
    return fmt::format("{}{}", mode == GameModeVipTask ? "vipTaskModeMapFile" : "taskModeMapFile", tower);
}

/// The remembered name comes from the player's settings, which may be stale or edited.
bool isStageMap(const std::string& file) {
    static const std::regex kName(R"(map/Normal-\d{1,3}-\d{1,3}\.tmx)");
    return std::regex_match(file, kName) && Files::exists(file);
}

}  // namespace

std::string fileName(int stageID, int sceneID) {
    return fmt::format("map/Normal-{}-{}.tmx", stageID, sceneID);
}

bool isLastMap(int stageID, int sceneID) {
    return !Files::exists(fileName(stageID, sceneID + 1));
}

std::string drawTowerMap(GameMode mode, int tower) {
    std::string file = drawFromChapter(tower);
    UserDefault::getInstance()->setString(towerMapKey(mode, tower), file);
    return file;
}

std::string choose(GameMode mode, int stageID, int sceneID) {
    if (mode == GameModeTeach) return "map/teach.tmx";
    // A boss rush's maps are numbered 20 and then the rush's own number: 203 for the fourth, 2012 for the thirteenth.
    if (mode == GameModeMoku) return fmt::format("map/Normal-20{}-{}.tmx", stageID, sceneID);
    if (isEndlessMode(mode)) return drawFromChapter(sceneID % kChapterCount);
    if (!isTaskMode(mode)) return fileName(stageID, sceneID);

    const std::string remembered = UserDefault::getInstance()->getString(towerMapKey(mode, stageID));
    return isStageMap(remembered) ? remembered : drawTowerMap(mode, stageID);
}

}  // namespace zeko::stage_maps
