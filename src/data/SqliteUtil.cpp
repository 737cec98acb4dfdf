/*
 * Owns the two database connections and turns query results into filled data tables. A result goes
 * from Database to initTableData, which finds the table's route and calls its refill function.
 * Player tables are read from the save and game-data tables from the base connection, and each
 * connection must be opened before it is queried. The tables are shared by the whole program, so a
 * refill is seen by all their users.
 */
#include "data/SqliteUtil.h"

#include "data/Tables.h"
#include "data/sqlite/Database.h"
#include "engine/io/Files.h"

namespace zeko {
namespace {

// Each instantiation has the same signature, which lets kRoutes hold plain function pointers to
// them. Clearing first makes a load replace the old rows instead of adding to them.
template <class Table>
void refill(const std::vector<DBData>& rows) {
    Table::clearDataList();
    for (const DBData& row : rows) Table::addData(row);
}

struct Route {
    TableName table;
    std::string_view sqlName;
    void (*refill)(const std::vector<DBData>&);
};

// A table can be loaded only if it has an entry here. Without one, sqlName gives an empty name and
// initTableData drops the rows.
constexpr Route kRoutes[] = {
    {TableName::User, "userdata", refill<UserDataTable>},
    {TableName::ActorBase, "actorbasedata", refill<ActorBaseDataTable>},
    {TableName::Actor, "actordata", refill<ActorDataTable>},
    {TableName::Skill, "skilldata", refill<SkillDataTable>},
    {TableName::ActorSkill, "actorskilldata", refill<ActorSkillDataTable>},
    {TableName::EquipmentBase, "equipmentbasedata", refill<EquipmentBaseDataTable>},
    {TableName::UserEquipment, "userequipmentdata", refill<UserEquipmentDataTable>},
    {TableName::GemBase, "gembasedata", refill<GemBaseDataTable>},
    {TableName::UserGem, "usergemdata", refill<UserGemDataTable>},
    {TableName::PetBase, "petbasedata", refill<PetBaseDataTable>},
    {TableName::UserPet, "userpetdata", refill<UserPetDataTable>},
    {TableName::Enemy, "enemydata", refill<EnemyDataTable>},
    {TableName::Boss, "bossdata", refill<BossDataTable>},
    {TableName::Stage, "stagedata", refill<StageDataTable>},
    {TableName::Dialogue, "dialoguedata", refill<DialogueDataTable>},
    {TableName::PropsBase, "propsbasedata", refill<PropsBaseDataTable>},
    {TableName::UserProps, "userpropsdata", refill<UserPropsDataTable>},
    {TableName::Sign, "signdata", refill<SignDataTable>},
    {TableName::Recharge, "rechargegifdata", refill<RechargeDataTable>},
    {TableName::Task, "taskdata", refill<TaskDataTable>},
    {TableName::UserTask, "usertaskdata", refill<UserTaskDataTable>},
    {TableName::Chest, "chestdata", refill<ChestDataTable>},
    {TableName::GameEndLottery, "gameendlotterydata", refill<GameEndLotteryDataTable>},
    {TableName::TimeReward, "timerewarddata", refill<TimeRewardDataTable>},
    {TableName::LevelReward, "levelrewarddata", refill<LevelRewardDataTable>},
};

const Route* findRoute(TableName table) {
    const auto* route = std::ranges::find(kRoutes, table, &Route::table);
    return route == std::end(kRoutes) ? nullptr : route;
}

}  // namespace

std::string_view sqlName(TableName table) {
    const Route* route = findRoute(table);
    return route ? route->sqlName : std::string_view();
}

SqliteUtil::SqliteUtil() : db_(std::make_unique<Database>()), baseDB_(std::make_unique<Database>()) {}

// Defined here because unique_ptr needs the complete Database type to delete it, and the header
// only declares that class.
SqliteUtil::~SqliteUtil() = default;

SqliteUtil* SqliteUtil::getInstance() {
    // The instance is not deleted, so it stays usable while other static objects are destroyed at
    // exit.
    static auto* const instance = new SqliteUtil;
    return instance;
}

bool SqliteUtil::openDB(const std::string& name) {
    return db_->open(Files::getWritablePath() + name, ZEKO_DB_KEY);
}

bool SqliteUtil::openBaseDB(const std::string& name) {
    return baseDB_->open(Files::getWritablePath() + name, ZEKO_DB_KEY);
}

void SqliteUtil::queryData(TableName table, const std::string& sql) {
    const auto rows = db_->query(sql);
    // A failed query is treated like an empty result: the table keeps its rows.
    if (rows && !rows->empty()) initTableData(table, *rows);
}

void SqliteUtil::queryBaseData(TableName table, const std::string& sql) {
    // A failed query becomes an empty list here, so unlike in queryData a failure also empties the
    // table.
    initTableData(table, baseDB_->query(sql).value_or(std::vector<DBData>()));
}

void SqliteUtil::loadBaseTable(TableName table) {
    queryBaseData(table, fmt::format("select * from {}", sqlName(table)));
}

bool SqliteUtil::updateData(const std::string& sql) {
    return db_->execute(sql);
}

void SqliteUtil::clearTables() {
    // Refilling with no rows just clears. This covers player and game-data tables alike and leaves
    // the connections open.
    for (const Route& route : kRoutes) route.refill({});
}

void SqliteUtil::initTableData(TableName table, const std::vector<DBData>& rows) {
    if (const Route* route = findRoute(table)) route->refill(rows);
}

}  // namespace zeko
