#pragma once

#include "hero/HeroScreenBase.h"

namespace engine::ui {
class ListView;
}

namespace zeko {

class PropsBaseDataTable;

/// The potion shop, with the heroes' stock and the level at which they drink by themselves.
class DrugScene : public HeroScreenBase {
public:
    static DrugScene* createScene(Node* from);

    void releasedScene() override;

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

    ui::ListView* itemListView_ = nullptr;
    ui::Button* freeButton_ = nullptr;  ///< The guide's, until its potion has been taken.
    int autoUsePercent_ = 0;
};

}  // namespace zeko
