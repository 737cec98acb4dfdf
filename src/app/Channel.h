#pragma once

#include "app/CommonUtil.h"

// What the editions of the game for different stores leave out.
namespace zeko::channel {

inline bool hasGifts() {
    return CommonUtil::getChannelID() != "ZEKO2_Mervok";
}
/// The two packs of divine armour.
inline bool hasOutfitGifts() {
    return CommonUtil::getChannelID() != "ZEKO2_Rw";
}
inline bool hasLargestIngotPack() {
    return hasOutfitGifts();
}

}  // namespace zeko::channel
