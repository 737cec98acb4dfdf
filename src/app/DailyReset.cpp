/*
 * Starts a new day in the save: the branch tasks and the stages' clear counts are reset first and
 * the day is stored after them, so repeating that day returns early.
 */
#include "app/DailyReset.h"

#include "data/DBManager.h"
#include "data/DefaultsKeys.h"
#include "data/Tables.h"
#include "engine/io/UserDefault.h"

namespace zeko {

void applyDailyReset(int day) {
    UserDefault& defaults = *UserDefault::getInstance();
    if (day < 0 || day == defaults.getInt(keys::kWebDay)) return;
    UserTaskDataTable::resetBranchTaskData();
    for (int stage = 0; stage < kStageCount; ++stage) defaults.setInt(keys::stageClearID(stage), 0);
    defaults.setInt(keys::kWebDay, day);
    DBManager::getInstance()->setUserID(UserDataTable::player()->getUserID());
}

}  // namespace zeko
