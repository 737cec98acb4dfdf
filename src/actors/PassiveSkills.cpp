/*
 * Looks up a passive skill's row by hero and skill, and reads or trains its level.
 */
#include "actors/PassiveSkills.h"

#include "data/ActorSkillDataTable.h"

namespace zeko {
namespace {

ActorSkillDataTable* rowOf(PassiveSkill skill) {
    return ActorSkillDataTable::getActorSkillData(skill.heroID, skill.skillID);
}

}  // namespace

int skillLevel(PassiveSkill skill) {
    ActorSkillDataTable* row = rowOf(skill);
    return row ? row->getLevel() : 0;
}

void trainSkill(PassiveSkill skill) {
    // A missing row counts as level 0, so this check also keeps rowOf from being dereferenced as
    // null.
    if (skillLevel(skill) > 0) rowOf(skill)->practise();
}

}  // namespace zeko
