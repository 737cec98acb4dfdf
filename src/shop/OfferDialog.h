#pragma once

#include "ui/KZDialogBase.h"

namespace zeko {

/// A dialog that hands something out. Its taking buttons act as the finger goes down, and it stays open while a grant
/// is being saved.
class OfferDialog : public KZDialogBase {
protected:
    using KZDialogBase::KZDialogBase;

    /// Remembers the opener. The world map and the fight do not hear the keys again until this dialog closes.
    void openOver(Node* opener);
    void releasedDialog() override;

    /// A press plays the button sound and, unless a grant is being saved, runs `action`.
    void onPress(ui::Widget* widget, std::function<void()> action);
    /// The same for a whole tap.
    void onRelease(ui::Widget* widget, std::function<void()> action);
    /// `flushThen`, with the buttons idle until `done` runs.
    void saveGrantThen(std::function<void()> done);

private:
    void listen(ui::Widget* widget, ui::TouchEventType moment, std::function<void()> action);

    bool isGranting_ = false;
};

}  // namespace zeko
