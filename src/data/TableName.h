#pragma once

#include <string_view>

namespace zeko {

/// The SQL tables, each named for the class that holds its rows.
enum class TableName {
    User,
    ActorBase,
    Actor,
    Skill,
    ActorSkill,
    EquipmentBase,
    UserEquipment,
    GemBase,
    UserGem,
    PetBase,
    UserPet,
    Enemy,
    Boss,
    Stage,
    None,  ///< Rows routed here are dropped.
    Dialogue,
    PropsBase,
    UserProps,
    Sign,
    Recharge,
    Task,
    UserTask,
    Chest,
    GameEndLottery,
    TimeReward,
    LevelReward,
};

/// The table's name in SQL, such as "userequipmentdata".
std::string_view sqlName(TableName table);

}  // namespace zeko
