#pragma once

#include <array>

#include "ui/KZDialogBase.h"

namespace engine::ui {
class CheckBox;
}

// The way into a two-player room. Nothing connects: a search finds no room, and nobody joins one.
namespace zeko {

class RoomDialog : public KZDialogBase {
protected:
    RoomDialog(int tag, const std::string& layout);
    Node* getRoot() const { return rootNode_; }

private:
    Node* rootNode_;
};

/// The player picks an icon, and goes on to the choice of room.
class SelActorIconDialog : public RoomDialog {
public:
    static SelActorIconDialog* createDialog() { return make<SelActorIconDialog>(); }
    SelActorIconDialog();

private:
    void select(size_t icon);
    void confirm();

    std::array<ui::CheckBox*, 8> checkBoxes_{};
};

/// Create a room, or look for one.
class BluetoothSelDialog : public RoomDialog {
public:
    static BluetoothSelDialog* createDialog() { return make<BluetoothSelDialog>(); }
    BluetoothSelDialog();

    void onExit() override;

private:
    void search();
    void endSearch();

    bool isSearching_ = false;
};

/// The host's room, with its free seat.
class BluetoothMainRoomDialog : public RoomDialog {
public:
    static BluetoothMainRoomDialog* createDialog() { return make<BluetoothMainRoomDialog>(); }
    BluetoothMainRoomDialog();
};

}  // namespace zeko
