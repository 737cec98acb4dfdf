#pragma once

#include <vector>

#include "data/DialogueDataTable.h"
#include "ui/KZDialogBase.h"

namespace zeko {

/// A talk: each tap adds the next speaker's panel and pushes the earlier ones up. It is opened through
/// `SqliteUtil::checkShowDialogue`, which pauses the parent; closing resumes the parent, then runs the close callback.
class DialogueDialog : public KZDialogBase {
public:
    /// `rows` is not empty.
    static DialogueDialog* createDialog(RowList<DialogueDataTable> rows);
    explicit DialogueDialog(RowList<DialogueDataTable> rows);

    void dismiss() override;

private:
    void initDialog();
    void initMsg();
    void showNextLine();
    void slideOut();
    bool acceptsTaps() const override { return isListening_; }

    RowList<DialogueDataTable> dialogueList_;
    std::vector<Node*> dialogueLayerList_;  ///< Oldest first.
    size_t msgIndex_ = 0;
    int lastDir_ = -1;
    bool isListening_ = false;
    bool isLeaving_ = false;
};

}  // namespace zeko
