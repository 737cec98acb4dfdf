#pragma once

#include "hero/PropsMsgDialog.h"

namespace zeko {

/// A New Year item. From the backpack it can be used for experience, or traded in a set of eight for a gift pack.
class NewYearPropsMsgDialog : public PropsMsgDialog {
public:
    static NewYearPropsMsgDialog* createDialog(Node* parent, PropsButton* source, bool infoOnly);
    using PropsMsgDialog::PropsMsgDialog;

private:
    /// Grays the items that the player lacks, and locks the trade if there are any.
    void initCombination(int index);
    void use() override;
    void exchangeCombination(int index);
};

}  // namespace zeko
