#pragma once

#include <string_view>
#include <vector>

namespace zeko {

struct RewardPropsData {
    int propsID = 0;
    int count = 0;
};

struct RewardEqData {
    int eqID = 0;
    int level = 0;
};

/// "12-15-18" gives three ids and the empty text none. A part that is no number reads as 0.
std::vector<int> parseIdList(std::string_view text);
/// The same for task rewards, where "-1" too means none.
std::vector<int> parseRewardIds(std::string_view text);
/// "301-2#400-5" gives two of item 301 and five of item 400; the empty text and "-1" give nothing.
std::vector<RewardPropsData> parseRewardProps(std::string_view text);
/// The same format, the second number being the piece's level.
std::vector<RewardEqData> parseRewardEquipment(std::string_view text);

}  // namespace zeko
