#pragma once

#include "data/DataTable.h"

namespace zeko {

/// One line of a talk or a teaching tip.
class DialogueDataTable : public DataTable<DialogueDataTable> {
public:
    /// The lines with that key that have a text, in the order they are spoken.
    static RowList<DialogueDataTable> getTalk(int stageID, int eventID);

    PROPERTY(int, StageID);
    PROPERTY(int, SceneID);
    PROPERTY(int, EventID);
    /// -1 the narrator, below 1000 a portrait, then 1000 + enemy id, 2000 + boss id, 3000 + pet id.
    PROPERTY(int, ActorID);
    PROPERTY(int, PhizID);  ///< The portrait's expression.
    PROPERTY(int, Dir);     ///< 0 speaks from the left.
    PROPERTY(std::string, ActorName);
    PROPERTY(std::string, Msg);
    PROPERTY(std::string, ImgPath);

private:
    friend DataTable;
    void read(const RowMap& row);
};

}  // namespace zeko
