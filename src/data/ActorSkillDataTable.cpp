#include "data/ActorSkillDataTable.h"

#include "data/DBManager.h"
#include "data/ItemIds.h"

namespace zeko {
namespace {

struct Power {
    int base;
    int perLevel;
};

constexpr Power kPowers[kHeroCount][kSkillsPerHero] = {
    {{600, 200}, {72, 8}, {160, 10}, {500, 10}, {1000, 10}, {500, 10}},
    {{100, 10}, {15, 1}, {350, 35}, {500, 50}, {450, 45}, {800, 80}},
};

/// The first "%d" becomes the number and "%%" a percent sign. Not printf: the text comes from the data.
std::string fillIn(std::string_view pattern, int number) {
    std::string text;
    bool filled = false;
    while (!pattern.empty()) {
        const bool isNumber = !filled && pattern.starts_with("%d");
        if (isNumber) {
            text += std::to_string(number);
            filled = true;
        } else {
            text += pattern.front();
        }
        pattern.remove_prefix(isNumber || pattern.starts_with("%%") ? 2 : 1);
    }
    return text;
}

}  // namespace

void ActorSkillDataTable::read(const RowMap& row) {
    UserID_ = getIntValue(row, "userID");
    HeroID_ = getIntValue(row, "heroID");
    SkillID_ = getIntValue(row, "skillID");
    Level_ = getIntValue(row, "level");
    IsSoaring_ = getBoolValue(row, "isSoaring");
    setNowProficiencyValue(getIntValue(row, "nowProficiencyValue"));
    updateData();
}

ActorSkillDataTable* ActorSkillDataTable::getActorSkillData(int heroID, int skillID) {
    return findRow([=](const auto& row) { return row.getHeroID() == heroID && row.getSkillID() == skillID; });
}

void ActorSkillDataTable::updateData() {
    Level_ = std::min(getLevel(), kMaxLevel);
    const SkillDataTable* definition = SkillDataTable::getSkillData(HeroID_, SkillID_);
    if (!definition) return;
    SkillInfo::operator=(*definition);
    // An unlearned skill is described and priced as at level 1. So is a level below 0, which only a damaged save
    // holds: taken as it is, it would need a negative proficiency and quote a number below the first level's.
    NeedProficiencyValue_ = definition->getNeedProficiencyValue() * std::max(getLevel(), 1);
    Msg_ = fillIn(definition->getMsg(), getPower());
}

int ActorSkillDataTable::getPower() const {
    if (HeroID_ < 0 || HeroID_ >= kHeroCount || SkillID_ < 0 || SkillID_ >= kSkillsPerHero) return 0;
    const Power& power = kPowers[HeroID_][SkillID_];
    return power.base + power.perLevel * std::max(getLevel(), 1);
}

bool ActorSkillDataTable::practise() {
    setNowProficiencyValue(proficiency_ + 1);
    if (getLevel() >= kMaxLevel || proficiency_ < NeedProficiencyValue_) return false;
    setNowProficiencyValue(0);
    setLevel(getLevel() + 1);
    updateData();
    return true;
}

void ActorSkillDataTable::setNowProficiencyValue(int value) {
    proficiency_ = getLevel() == kMaxLevel ? 0 : value;
}

void ActorSkillDataTable::setDBUpdateSql(bool doNow, DBCallback done) {
    for (const ActorSkillDataTable* skill : rows()) {
        if (skill->getLevel() <= 0) continue;
        skill->queueUpdate({{"level", skill->getLevel()}, {"nowProficiencyValue", skill->getNowProficiencyValue()}});
    }
    if (doNow) DBManager::getInstance()->doAllDBSet(std::move(done));
}

void ActorSkillDataTable::queueUpdate(const RowMap& columns) const {
    DBManager::getInstance()->queueUpdate(TableName::ActorSkill, columns, {{"heroID", HeroID_}, {"skillID", SkillID_}});
}

}  // namespace zeko
