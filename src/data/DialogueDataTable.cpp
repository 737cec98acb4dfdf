/*
 * Loads dialogue rows and picks out the lines of one talk by stage and event, leaving out rows
 * without text.
 */
#include "data/DialogueDataTable.h"

namespace zeko {

void DialogueDataTable::read(const RowMap& row) {
    StageID_ = getIntValue(row, "stageID");
    SceneID_ = getIntValue(row, "sceneID");
    EventID_ = getIntValue(row, "eventID");
    ActorID_ = getIntValue(row, "actorID");
    PhizID_ = getIntValue(row, "phizID");
    Dir_ = getIntValue(row, "dir");
    ActorName_ = getStringValue(row, "actorName");
    Msg_ = getStringValue(row, "msg");
    // Needs the two ids read above: actor 3 with expression 1 gives ui/dialogueScene/3-1.png.
    ImgPath_ = fmt::format("ui/dialogueScene/{}-{}.png", ActorID_, PhizID_);
}

RowList<DialogueDataTable> DialogueDataTable::getTalk(int stageID, int eventID) {
    return findRows([=](const auto& line) {
        return line.getStageID() == stageID && line.getEventID() == eventID && !line.getMsg().empty();
    });
}

}  // namespace zeko
