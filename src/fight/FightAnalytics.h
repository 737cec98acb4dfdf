#pragma once

#include <span>

namespace zeko {

class ActorSkillDataTable;
class FightScene;

/// The events that a fight reports to the host.
namespace analytics {

/// `secondsSteered` is by hero.
void reportHeroUse(const FightScene& scene, std::span<const float> secondsSteered);
void reportWin(const FightScene& scene);
void reportLoss(const FightScene& scene);
void reportSkillUse(const ActorSkillDataTable& skill);

}  // namespace analytics
}  // namespace zeko
