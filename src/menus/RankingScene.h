#pragma once

#include "app/UserRankingData.h"
#include "ui/KZBaseLayer.h"

namespace zeko {

/// Shows the leaderboards that the host's community service hands in.
class RankingScene : public KZBaseLayer {
public:
    static RankingScene* createScene(Node* from, Rankings rankings) {
        return make<RankingScene>(from, std::move(rankings));
    }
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
