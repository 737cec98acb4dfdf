#pragma once

#include "hero/HeroScreenBase.h"

namespace zeko {

class PropsBaseDataTable;

/// The potion shop, with the heroes' stock and the level at which they drink by themselves.
class DrugScene : public HeroScreenBase {
public:
    static DrugScene* createScene(Node* from);

    void releasedScene() override;
    /// A gift pack from the store may have added to the stock.
    void onScreenAboveClosed() override;

private:
    void initScene();
    void initSlider();
    void initList();
    Node* createItem(PropsBaseDataTable* potion);
    void resetMsg();
    void resetStock();

    void offerFreePotion(ui::Button* button);
    void buy(const PropsBaseDataTable& potion, ui::Button* button);
    void finishPurchase(bool wasFree);

    ui::Button* freeButton_ = nullptr;  ///< The guide's, until its potion has been taken.
    int autoUsePercent_ = 0;
};

}  // namespace zeko
