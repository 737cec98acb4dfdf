#pragma once

#include <array>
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

/// The game data in loading order: stages need the enemies.
inline constexpr std::array kGameDataTables = {TableName::ActorBase,  TableName::Enemy,      TableName::EquipmentBase,
                                               TableName::PetBase,    TableName::GemBase,    TableName::Boss,
                                               TableName::Skill,      TableName::PropsBase,  TableName::Dialogue,
                                               TableName::Sign,       TableName::Stage,      TableName::Recharge,
                                               TableName::Task,       TableName::Chest,      TableName::GameEndLottery,
                                               TableName::TimeReward, TableName::LevelReward};

/// What belongs to the player's record, in loading order: pieces need their gems, and heroes nearly everything.
inline constexpr std::array kOwnedTables = {TableName::UserGem,   TableName::UserEquipment, TableName::UserPet,
                                            TableName::UserProps, TableName::ActorSkill,    TableName::UserTask,
                                            TableName::Actor};

/// The table's name in SQL, such as "userequipmentdata".
std::string_view sqlName(TableName table);

}  // namespace zeko
