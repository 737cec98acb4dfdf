#pragma once

#include <string>
#include <vector>

namespace zeko {

/// One row of a leaderboard. It comes from outside, so trust none of it.
struct UserRankingData {
    std::string headerUrl;
    std::string nickname;
    int gender = 0;
    std::string score;
    int rank = 0;
};

struct Rankings {
    std::vector<UserRankingData> world;
    std::vector<UserRankingData> friends;
    UserRankingData selfWorld;
    UserRankingData selfFriend;
};

}  // namespace zeko
