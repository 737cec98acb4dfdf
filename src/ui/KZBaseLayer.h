#pragma once

#include <string>

#include "ui/DialogTags.h"
#include "ui/MenuLayer.h"

namespace engine::ui {
class TextWidget;
}

namespace zeko {

class FightScene;

/// A full-screen menu layer: it hears the back key and may have a top panel with the player's gold and ingots.
///
/// A screen that opens over another calls `openOver` and `loadScreen` as it is built, and `closeScreen` from its
/// `releasedScene`.
class KZBaseLayer : public MenuLayer {
public:
    /// Where a teaching pointer's box lies, seen from the point.
    enum class TipSide { Left, Right, Above, Below };

    KZBaseLayer();

    /// Leaves the screen: what the back key and the close button do. This base version only gives up the back key.
    virtual void releasedScene() { removeKeyEventListener(); }
    /// Makes the back key reach this layer, once however often it is called.
    void resetKeyEventListener();
    void removeKeyEventListener();
    /// Shows the player's present gold and ingots.
    virtual void resetTopPanel();
    /// A screen over this one has closed. This base version refreshes the top panel and takes the back key again.
    virtual void onScreenAboveClosed();
    bool isClosing() const { return closing_; }

    /// False while a button's action is under way; taps are then ignored.
    PROPERTY(bool, IsTouchButtonEnabel, true);

    /// Adds a bobbing pointer with a short text, tagged `tags::kTeachTip`.
    static void setTeachTip(Node* parent, Vec2 position, TipSide side, const std::string& text, Vec2 signOffset = {});
    /// Puts a pulsing red dot on the target, by default near its upper right corner. It replaces an earlier one.
    static void addTipIcon(Node* target, Vec2 anchor = kAnchorCenter, Vec2 position = {}, float scale = 1);
    static void removeTipIcon(Node* target);

protected:
    /// Remembers the opener and, if that is a screen, takes the back key from it.
    void openOver(Node* from);
    /// Adds the touch-swallowing backdrop and fades the layout in over it, with "imgBg" stretched to the screen.
    ui::Layout* loadScreen(const std::string& layout);
    /// Moves the layout's "btClose" out to the screen's right edge and makes it call `releasedScene`.
    void initCornerCloseButton(Node* root);
    /// Fills the layout's "topMsgPanel", if it has one. A tap on it opens the store.
    void initTopPanel(Node* root, bool slideIn);
    ui::Layout* getTopPanel() const { return topPanel_; }

    /// Saves, runs `beforeRemoval` and removes the screen; only the first call counts.
    void closeScreen(std::function<void()> beforeRemoval);
    /// The usual way out: `closeScreen` with `returnToOpener`.
    void closeScreen();
    /// Lets a fight go on with the heroes' new values, or calls a screen's `onScreenAboveClosed`.
    void returnToOpener();
    /// Called by `returnToOpener` on a fight that is still on, after the heroes are reset and before it goes on.
    virtual void refreshFight(FightScene& /*fight*/) {}

    bool acceptsTaps() const override { return getIsTouchButtonEnabel() && !closing_; }

private:
    void onKeyReleased(Key key);
    void openStore();

    ListenerId keyEventListener_ = 0;
    ui::Layout* topPanel_ = nullptr;
    ui::TextWidget* goldLabel_ = nullptr;
    ui::TextWidget* ingotLabel_ = nullptr;
    bool closing_ = false;
};

}  // namespace zeko
