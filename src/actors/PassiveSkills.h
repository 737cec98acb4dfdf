#pragma once

namespace zeko {

// The passive skills, which level up by fighting instead of by being cast.
struct PassiveSkill {
    int heroID;
    int skillID;
};
constexpr PassiveSkill kWarriorEnduranceSkill{0, 0};  // trained by losing HP
constexpr PassiveSkill kWarriorCriticalSkill{0, 2};   // by critical hits
constexpr PassiveSkill kMageVolleySkill{1, 0};        // by kills; widens every fifth shot to three
constexpr PassiveSkill kMageSplitSkill{1, 2};         // by kills with a plain shot; such a shot splits in two

// 0 while the skill is not learnt.
int skillLevel(PassiveSkill skill);
// One point of proficiency for a learnt skill, and a level when that fills it.
void trainSkill(PassiveSkill skill);

}  // namespace zeko
