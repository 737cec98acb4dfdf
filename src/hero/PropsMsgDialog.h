#pragma once

#include "hero/ItemButtons.h"
#include "hero/ItemDialog.h"

namespace zeko {

/// An item that is held by the count. From the backpack, pills can be taken here, as many at once as the player likes.
class PropsMsgDialog : public ItemDialog {
public:
    static PropsMsgDialog* createDialog(Node* parent, PropsButton* source, bool infoOnly);
    PropsMsgDialog(int tag, Node* parent, UserPropsDataTable* props);

protected:
    /// `useLayout` has the count selector; it is not loaded when `infoOnly`.
    void init(bool infoOnly, const std::string& useLayout);
    /// What "btDo" does over the hero screen.
    virtual void use();
    UserPropsDataTable* getProps() const { return props_; }
    /// Takes the chosen number of the item, queues that and answers how many they were.
    int takeChosen();
    /// Saves, refreshes the hero screen and closes, with a toast unless that is empty.
    void finishUse(const std::string& toast = {});

private:
    /// Wraps round between 1 and the count held.
    void chooseCount(int count);

    RefPtr<UserPropsDataTable> props_;
    int useCount_ = 1;
};

}  // namespace zeko
