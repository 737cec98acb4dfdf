#pragma once

#include "effects/Arc.h"
#include "effects/DropActorBase.h"

namespace zeko {

// Gold or ingots. They never rest: on landing they leap to where the hero stood (StatusAttack), and then chase him.
class DropGoodsArmature : public DropActorBase {
public:
    // The goods type of an ingot. Types 0 to 3 are ever larger piles of gold.
    static constexpr int kIngot = 100;

    // The caller adds it to the actor layer.
    static DropGoodsArmature* createDropGoods(FightScene* scene, int goodsType, Vec2 position, int value);

    int getGoodsValue() const { return GoodsValue_; }

private:
    void land() override;
    void tickLanded(float dt) override;
    void collect();
    void showCount();

    int GoodsValue_ = 0;
    Arc arc_;
};

}  // namespace zeko
