#pragma once

#include "app/CommonUtil.h"
#include "data/Attributes.h"

namespace zeko {

/// The attribute's name with a colon, for a number to follow.
inline const std::string& attributeTitle(Attribute attribute) {
    constexpr AttributeSet<const char*> kKeys{{"hpTitle", "mpTitle", "pAttackTitle", "sAttackTitle", "pDefenseTitle",
                                               "sDefenseTitle", "hitTitle", "missTitle", "restoreHpTitle",
                                               "restoreMpTitle"}};
    return CommonUtil::GetTextValue(kKeys[attribute]);
}

}  // namespace zeko
