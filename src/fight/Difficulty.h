#pragma once

#include <algorithm>
#include <array>

namespace zeko {

/// The heading of a tower's or the endless stage's floor number. The last difficulty stands for all that follow.
inline const char* getFloorCaption(int difficulty) {
    constexpr std::array kCaptions{"【普通 - 当前层次】", "【地狱 - 当前层次】", "【传说 - 当前层次】",
                                   "【史诗 - 当前层次】", "【仙人 - 当前层次】", "【强到没对手 - 当前层次】"};
    return kCaptions[std::clamp(difficulty, 0, static_cast<int>(kCaptions.size()) - 1)];
}

}  // namespace zeko
