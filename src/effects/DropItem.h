#pragma once

#include "actors/Collectable.h"
#include "data/EquipmentBaseDataTable.h"
#include "effects/DropActorBase.h"

// The caller of each factory adds the pickup to the actor layer. An unknown id is logged and gives null.
namespace zeko {

// An item that lies where it lands (StatusWaiting) until the hero or a pet takes it, or until it fades.
class DropItem : public DropActorBase, public Collectable {
public:
    bool canFlyToHero() const override { return false; }

protected:
    // Answers the node that holds the icon.
    Node* initItem(FightScene* scene, const std::string& picture, Vec2 position, int blinkingZOrder);

private:
    void land() override;
    void tickLanded(float dt) override;
};

// It joins the fight's list of loot, which is saved with the result.
class DropEquipment : public DropItem {
public:
    static DropEquipment* createDropEquipment(FightScene* scene, int eqID, int level, Vec2 position);
    bool canFlyToHero() const override { return true; }
    void creditToPlayer() override;

    EquipmentBaseDataTable* getEquipmentData() const { return EquipmentData_.get(); }

private:
    RefPtr<EquipmentBaseDataTable> EquipmentData_;
};

// It joins the fight's list of loot, which is saved with the result.
class DropGem : public DropItem {
public:
    static DropGem* createDropGem(FightScene* scene, int gemID, Vec2 position);
    void creditToPlayer() override;

    PROPERTY(int, GemID, 0);
};

// It joins the player's stock at once.
class DropProps : public DropItem {
public:
    static DropProps* createDropProps(FightScene* scene, int propsID, int count, Vec2 position);
    void creditToPlayer() override;

    PROPERTY(int, PropsID, 0);
    PROPERTY(int, PropsCount, 0);
};

}  // namespace zeko
