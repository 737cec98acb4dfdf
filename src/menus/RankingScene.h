#pragma once

#include "app/UserRankingData.h"
#include "ui/KZBaseLayer.h"

namespace zeko {

/// Shows the leaderboards that the host's community service hands in.
class RankingScene : public KZBaseLayer {
public:
    /// One row as the host hands it in.
    using UserRankingData = zeko::UserRankingData;

    static RankingScene* createScene(Node* from, std::vector<UserRankingData> worldList,
                                     std::vector<UserRankingData> friendList, UserRankingData selfWorld,
                                     UserRankingData selfFriend);
    RankingScene(Node* from, Rankings rankings);

    void releasedScene() override { closeScreen(); }

private:
    void selectList(bool friends);
    void resetRankListView();
    void resetSelfRank();

    Rankings rankings_;
    Node* rootNode_;
    bool showsFriends_ = false;
};

}  // namespace zeko
