#pragma once

#include "hero/ItemButtons.h"
#include "hero/ItemDialog.h"

namespace zeko {

/// An item that is held by the count. From the backpack, pills can be taken here, as many at once as the player likes.
class PropsMsgDialog : public ItemDialog {
public:
    static PropsMsgDialog* createDialog(Node* parent, PropsButton* source, bool infoOnly);
    PropsMsgDialog(Node* parent, UserPropsDataTable* props);

private:
    void init(bool infoOnly);
    /// Wraps round between 1 and the count held.
    void chooseCount(int count);
    void use();

    RefPtr<UserPropsDataTable> props_;
    int useCount_ = 1;
};

}  // namespace zeko
