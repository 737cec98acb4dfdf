/*
 * Builds the panel in which a line is spoken. createPanel loads the layout for the given side,
 * pops it open and starts typing the text; a portrait or a rig is set afterwards, as a separate
 * call. showTip does all of this for a teaching tip and adds it to the parent under a fixed name,
 * by which it can be removed.
 */
#include "tutorial/SpeechPanel.h"

#include <optional>

#include "app/CommonUtil.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"

namespace zeko::speech {
namespace {

constexpr const char* kPortraitName = "imgActorIcon";

struct PanelKind {
    const char* layout;
    std::optional<Vec2> anchor;  ///< The layout's own when none.
    Size textArea;
};
/// By `Side`.
constexpr PanelKind kPanels[] = {
    {"scene/leftDialogueLayer.csb", std::nullopt, {400, 120}},
    {"scene/rightDialogueLayer.csb", Vec2(1, 0), {400, 120}},
    {"scene/centerDialogueLayer.csb", Vec2(0.5f, 0), {520, 120}},
};

/// Counts bytes, so that a Chinese character takes as long as three letters. The label drops a partial character.
void typeOut(ui::TextWidget* label, const std::string& text) {
    constexpr float kSecondsPerByte = 0.015f;
    label->setString({});
    label->runAction(act::forever(act::after(kSecondsPerByte, [label, text] {
        // The label's own string is the progress counter, so nothing else may set it while the
        // text is being typed. A text of 100 bytes takes about 1.5 seconds; an empty one stops at
        // the first tick.
        const size_t shown = label->getString().size();
        if (shown == text.size()) return label->stopAllActions();
        label->setString(text.substr(0, shown + 1));
    })));
}

}  // namespace

ui::Layout* createPanel(Side side, const std::string& speaker, const std::string& text) {
    const PanelKind& kind = kPanels[static_cast<int>(side)];
    ui::Layout* panel = ui::loadLayout(kind.layout);
    if (kind.anchor) panel->setAnchorPoint(*kind.anchor);
    panel->setScale(0.01f);
    panel->runAction(act::ease(Ease::BackOut, act::scaleTo(0.5f, 1)));

    // A layout may do without the speaker's name, but it must have the message label.
    if (auto* name = ui::find<ui::TextBMFont>(panel, "nameBitmapFontLabel")) name->setString(speaker);
    auto* message = ui::child<ui::TextBMFont>(panel, "msgBitmapFontLabel");
    message->setTextAreaSize(kind.textArea);
    typeOut(message, text);
    return panel;
}

void setPortrait(Node* panel, const std::string& picture) {
    if (auto* image = ui::find<ui::ImageView>(panel, kPortraitName)) image->loadTexture(picture);
}

void setPortrait(Node* panel, Node* figure) {
    auto* image = ui::find<ui::ImageView>(panel, kPortraitName);
    if (!image) return;
    // The portrait is hidden, not removed, since its position places the figure. With a null
    // figure the panel simply shows no portrait.
    image->setVisible(false);
    if (!figure) return;
    figure->setPosition(image->getPosition());
    panel->addChild(figure);
}

Node* showTip(Node* parent, Side side, const std::string& portrait, const std::string& speaker, const std::string& text,
              Vec2 offset) {
    constexpr float kTipY = 360;
    constexpr int kTipZ = 100;
    const float rightEdge = kDesignSize.width + 2 * CommonUtil::getScreenBorderSpacing();
    Node* panel = createPanel(side, speaker, text);
    setPortrait(panel, portrait);
    // Only the right side gets an x of its own. A centre tip starts at 0 as the left one does, so
    // its caller has to supply the x in the offset.
    panel->setPosition(Vec2(side == Side::Right ? rightEdge : 0, kTipY) + offset);
    parent->addChild(panel, kTipZ, kTipName);
    return panel;
}

}  // namespace zeko::speech
