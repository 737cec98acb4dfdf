#pragma once

#include "fight/FightTypes.h"
#include "ui/KZDialogBase.h"

namespace engine {
class RigNode;
namespace ui {
class ListView;
}
}  // namespace engine

namespace zeko {

/// What the four dialogs that lead into a fight share. Closing one runs `callBackFun`.
class StageEntryDialog : public KZDialogBase {
protected:
    explicit StageEntryDialog(const std::string& layout);

    ui::Layout* getRoot() const { return root_; }
    void setLabel(std::string_view name, const std::string& text);
    void setDescription(const std::string& text, Size area);
    /// Appends an empty cell to the list of what the fight can drop.
    Node* addDropCell();
    /// Stands a foe at `feet`, made smaller if it is too tall or too wide for its frame.
    void addPreview(RigNode* foe, Vec2 feet, float scale = 1);

    /// Saves, runs `onSaved`, and leaves for the fight.
    void enterFight(int stageID, GameMode mode, std::function<void()> onSaved = {});
    /// The same, with the stage asked for once the save is done.
    void enterFight(std::function<int()> stageID, GameMode mode, std::function<void()> onSaved = {});
    bool acceptsTaps() const override { return !entering_ && KZDialogBase::acceptsTaps(); }

private:
    ui::Layout* root_;
    ui::ListView* dropListView_;
    bool entering_ = false;
};

}  // namespace zeko
