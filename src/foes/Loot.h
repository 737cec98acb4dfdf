#pragma once

#include <vector>

#include "Prelude.h"
#include "data/StageDataTable.h"
#include "fight/FightTypes.h"

namespace zeko {

class ActorBase;
class BossArmature;
class EnemyArmature;
class FightScene;

// The payout of one dying foe. Enemies and bosses follow the same recipe with numbers of their own.
class Loot {
public:
    // Showers the gold and, outside the tutorial, throws out the items that the rolls give.
    void dropGold();

protected:
    Loot(const ActorBase& foe, int foeLevel);
    ~Loot() = default;

    virtual int rollGold() const = 0;
    virtual void dropStageItems() = 0;
    virtual void dropFloorItems() = 0;
    virtual void dropRushItems() {}

    // Each of these three picks among the rows that a roll has let through, if there are any.
    void pickEquipment(const std::vector<StageDataTable::DropEqData>& candidates);
    void pickGems(const std::vector<StageDataTable::DropGemData>& candidates);
    void pickProps(const std::vector<StageDataTable::DropPropsData>& candidates);

    void dropEquipment(int eqID, int level);
    void dropProps(int propsID, int count = 1);
    void dropIngots(int pickups);
    void dropPill();
    void dropCostumeToken();
    void rollPotions(int perMille, int hpPoints, int mpPoints);
    void rollFloorPotions();

    // A normal stage's gold for one foe.
    int stageGold() const;
    int potionChance() const;

    FightScene& scene_;
    const GameMode mode_;
    const int stage_;
    const int levelGap_;
    const bool isOutlevelled_;

private:
    void add(ActorBase* pickup);

    const Vec2 point_;
};

class EnemyLoot final : public Loot {
public:
    explicit EnemyLoot(const EnemyArmature& enemy);

private:
    int rollGold() const override;
    void dropStageItems() override;
    void dropFloorItems() override;
    void dropFirstPieces();
    double reduced(double chance) const;

    const bool isElite_;
    const bool isSpecial_;
};

class BossLoot final : public Loot {
public:
    explicit BossLoot(const BossArmature& boss);

private:
    int rollGold() const override;
    void dropStageItems() override;
    void dropFloorItems() override;
    void dropRushItems() override;

    const int splitIndex_;
};

}  // namespace zeko
