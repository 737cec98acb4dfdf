#pragma once

#include "ui/KZDialogBase.h"

namespace zeko {

/// Gives a hero a title: the name of an achievement whose reward has been claimed. A title is only for show.
class ActorTitleSelDialog : public KZDialogBase {
public:
    static ActorTitleSelDialog* createDialog(int heroIndex);
    ActorTitleSelDialog() : KZDialogBase(tags::kActorTitleSelDialog) {}

private:
    void initDialog();
    Node* createItem(const std::string& title);

    int heroIndex_ = 0;
};

}  // namespace zeko
