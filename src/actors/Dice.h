#pragma once

#include "app/CommonUtil.h"

// The draws that the combat rules repeat.
namespace zeko {

inline bool rollPerMille(float chance) {
    return static_cast<float>(CommonUtil::getRand(1, 1000)) <= chance;
}

// Within `reach` to either side of 0, and most likely near it.
inline int rollSpread(int reach) {
    const int up = CommonUtil::getRand(0, reach);
    return up - CommonUtil::getRand(0, reach);
}

}  // namespace zeko
