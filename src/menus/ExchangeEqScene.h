#pragma once

#include "ui/KZBaseLayer.h"

namespace zeko {

/// Trades the towers' tokens for costumes, over the activity screen.
class ExchangeEqScene : public KZBaseLayer {
public:
    static ExchangeEqScene* createScene(Node* from) { return make<ExchangeEqScene>(from); }
    explicit ExchangeEqScene(Node* from);

    void releasedScene() override { closeScreen(); }

private:
    void exchange(int eqID, int tokenID);
    void showStocks();

    Node* rootNode_;
};

}  // namespace zeko
