#pragma once

#include "data/Attributes.h"

namespace zeko {

/// A kind of hero at level 1. A row's position is its hero id.
class ActorBaseDataTable : public DataTable<ActorBaseDataTable>, public EffectChances {
public:
    const AttributeSet<int>& getAttributes() const { return attributes_; }
    ATTRIBUTE_PROPERTIES(int, , attributes_);

    PROPERTY(std::string, Name);
    PROPERTY(std::string, Msg);
    PROPERTY(int, HeroID);
    PROPERTY(int, ExpValue);
    PROPERTY(int, AttackSpeedValue);
    PROPERTY(int, MoveSpeedValue);

private:
    friend DataTable;
    void read(const RowMap& row);

    AttributeSet<int> attributes_;
};

}  // namespace zeko
