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
    // False once it has passed the hero's old place.
    bool leap(float dt);
    void collect();
    void showCount();

    int GoodsValue_ = 0;
    // The leap to where the hero stood when it landed.
    Vec2 MoveEndPoint_;
    Parabola leap_;
    float MoveSpanX_ = 0;  // across, a second
    bool IsMoveRight_ = true;
};

}  // namespace zeko
