#pragma once

#include "app/CommonUtil.h"

namespace zeko::hud {

constexpr const char* kTitleFont = "fonts/zekoTitle.fnt";
constexpr const char* kTextFont = "fonts/zekoNormalText.fnt";

/// The HUD is laid out for the design size. On a taller screen, what hangs from the top edge is raised by this.
inline Vec2 lift() {
    return {0, CommonUtil::getVisibleSize().height - kDesignSize.height};
}

/// On a wider screen, what belongs in the middle moves by this.
inline Vec2 toMiddle() {
    return {CommonUtil::getScreenBorderSpacing(), 0};
}

inline Vec2 toRightEdge() {
    return toMiddle() * 2;
}

}  // namespace zeko::hud
