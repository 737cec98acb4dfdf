#include "ui/CurlLoadDialog.h"

#include "app/CommonUtil.h"
#include "engine/ui/Widgets.h"
#include "ui/MessageBar.h"

namespace zeko {
namespace {

constexpr uint8_t kBgOpacity = 80;
constexpr int kWaitBarZ = 1999;
constexpr const char* kFadingName = "oldCurlLoadDialog";

}  // namespace

CurlLoadDialog::CurlLoadDialog(std::string message)
    : KZDialogBase(tags::kCurlLoadDialog, kBgOpacity), loadingMsg_(std::move(message)) {
    dismissOthers();
    setName("curlLoadDialog");
    setLocalZOrder(kWaitBarZ);

    const message_bar::Bar bar = message_bar::create(loadingMsg_);
    contentNode_ = bar.root;
    msgLabel_ = bar.label;
    addChild(contentNode_);
    // Held by its left end, so that the message stays put while the dots grow. It starts half a guessed width left of
    // the middle of the bar, a glyph of the font's size for every byte of the text.
    constexpr int kGlyphWidth = 26;
    const int guessedWidth = static_cast<int>(loadingMsg_.size()) * kGlyphWidth;
    msgLabel_->setAnchorPoint({0, 0.5f});
    msgLabel_->setPositionX(bar.strip->getContentSize().width / 2 - static_cast<float>(guessedWidth / 2) +
                            CommonUtil::getScreenBorderSpacing());
    schedule("changeUpdate", 0.3f, [this](float) { changeUpdate(); });
}

void CurlLoadDialog::changeUpdate() {
    constexpr const char* kDotKeys[] = {nullptr, "period", "period2", "period3"};
    const char* dots = kDotKeys[dotStep_++ % std::size(kDotKeys)];
    msgLabel_->setString(dots ? loadingMsg_ + CommonUtil::GetTextValue(dots) : loadingMsg_);
}

void CurlLoadDialog::fadeAway() {
    constexpr float kDrift = 48;
    if (getName() == kFadingName) return;
    setName(kFadingName);
    removeChildByName("bgLayout");
    message_bar::driftAway(contentNode_, kDrift, this);
}

}  // namespace zeko
