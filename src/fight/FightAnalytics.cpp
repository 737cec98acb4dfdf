/*
 * Builds the event texts of a fight and hands them to GameApplication::onTCEvent. Wins and losses
 * share reportEnd, which joins the place from placeOf with the time fought. Hero use and skill use
 * format their own details. The reports on heroes, wins and losses first filter by game mode; the
 * one on skills does not.
 */
#include "fight/FightAnalytics.h"

#include "actors/HeroArmature.h"
#include "app/GameApplication.h"
#include "data/ActorDataTable.h"
#include "data/ActorSkillDataTable.h"
#include "fight/FightRules.h"
#include "fight/FightScene.h"

namespace zeko::analytics {
namespace {

const char* modeName(GameMode mode) {
    switch (mode) {
        case GameModeNormal: return "普通闯关";
        case GameModeTask: return "普通副本";
        case GameModeVipTask: return "月卡副本";
        default: return "";
    }
}

std::string placeOf(const FightScene& scene) {
    const GameMode mode = scene.getGameMode();
    if (isTaskMode(mode)) {
        return fmt::format("副本-{}-{}-{}", scene.getStageID(), scene.getTaskStageDanValueLevel(), scene.getSceneID());
    }
    if (isEndlessMode(mode)) return fmt::format("无尽-{}-{}", scene.getEndlessStageDanValueLevel(), scene.getSceneID());
    if (mode == GameModeMoku) return fmt::format("炼狱魔窟-{}-{}", scene.getStageID(), scene.getSceneID());
    return fmt::format("关卡-{}", scene.getStageID());
}

void reportEnd(const FightScene& scene, const char* outcome) {
    // A win on stage 7 after 3725 seconds is sent as 关卡-7#用时-01:02:05.
    const std::string time = fight::formatFightTime(scene.getGameTime());
    GameApplication::onTCEvent("战斗", outcome, fmt::format("{}#用时-{}", placeOf(scene), time));
}

}  // namespace

void reportHeroUse(const FightScene& scene, std::span<const float> secondsSteered) {
    if (scene.getGameMode() == GameModeTeach) return;
    for (const HeroArmature* hero : scene.getHeroVector()) {
        // The type counts from 0: it indexes secondsSteered, which needs an entry for each hero's
        // type, and is sent plus 1, so type 0 is reported as 角色 1.
        const int index = hero->getActorType();
        GameApplication::onTCEvent("角色使用", fmt::format("角色 {}", index + 1),
                                   fmt::format("模式-{}#等级-{}#使用时长-{:g}秒", modeName(scene.getGameMode()),
                                               hero->getActorData()->getLevel(), secondsSteered[index]));
    }
}

void reportWin(const FightScene& scene) {
    if (scene.getGameMode() == GameModeNormal) reportEnd(scene, "战斗胜利");
}

// Wider than reportWin: a lost floor is reported, a won one is not.
void reportLoss(const FightScene& scene) {
    if (scene.getGameMode() != GameModeTeach) reportEnd(scene, "战斗失败");
}

void reportSkillUse(const ActorSkillDataTable& skill) {
    GameApplication::onTCEvent("技能", "使用情况",
                               fmt::format("技能名称-{}#技能等级-{}", skill.getName(), skill.getLevel()));
}

}  // namespace zeko::analytics
