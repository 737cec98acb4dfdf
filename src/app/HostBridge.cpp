/*
 * Passes the game's requests to the current host object and the host's calls back into the game.
 * Outgoing calls run at once, are logged, and fall back to a neutral answer when the host gives
 * none. Incoming calls are posted to the scheduler or read an atomic number, so they do not touch
 * scenes or hero rows on the host's thread.
 */
#include "app/HostBridge.h"

#include <atomic>

#include "app/CommonUtil.h"
#include "data/ActorDataTable.h"
#include "data/ItemIds.h"
#include "data/Saturating.h"
#include "engine/core/Scheduler.h"
#include "menus/ActivityScene.h"
#include "menus/RankingScene.h"

namespace zeko {
namespace {

std::atomic<int> heroFightScore = 0;

// Built on first use as a base-class host, so there is an object to call before `setHost`.
std::unique_ptr<Host>& currentHost() {
    static auto host = std::make_unique<Host>();
    return host;
}

/// Logs whether the host had the service, and passes its answer on.
template <typename Answer>
Answer logged(Answer answer) {
    // The test is for presence: an optional that holds false still counts as a service the host
    // has.
    writeLog(LogLevel::Debug, answer ? "jni:此函数存在" : "jni:此函数不存在");
    writeLog(LogLevel::Debug, "jni-java函数执行完毕");
    return answer;
}

}  // namespace

void HostBridge::setHost(std::unique_ptr<Host> host) {
    currentHost() = std::move(host);
}

bool HostBridge::call(HostAction action) {
    publishHeroFightScore();
    return logged(currentHost()->perform(action));
}

bool HostBridge::ask(HostQuestion question) {
    return logged(currentHost()->ask(question)).value_or(false);
}

std::optional<bool> HostBridge::isMusicEnabled() {
    constexpr int kNoPreference = -1;
    const int answer = logged(currentHost()->isMusicEnabled()).value_or(kNoPreference);
    // No answer and -1 both end as nothing, 0 as false, and 1 or 2 as true.
    return answer == kNoPreference ? std::nullopt : std::optional(answer != 0);
}

std::string HostBridge::getChannelID() {
    return logged(currentHost()->getChannelID()).value_or("");
}

void HostBridge::onTCEvent(std::span<const std::string> texts) {
    logged(currentHost()->onTCEvent(texts));
}

void HostBridge::shareSuccessCallBack() {
    Scheduler::post(ActivityScene::shareSuccessCallBack);
}

int HostBridge::getHeroFightScore() {
    return heroFightScore;
}

void HostBridge::createRankingScene(Rankings rankings) {
    Scheduler::post([rankings = std::move(rankings)] {
        // The scene is looked up when the posted step runs, which may no longer be the one that
        // showed when the host called.
        const Scene* scene = CommonUtil::getRunningScene();
        auto* worldMap = scene ? scene->getChildByTag<KZBaseLayer>(tags::kMapScreen) : nullptr;
        if (worldMap)
            worldMap->addChild(RankingScene::createScene(worldMap, rankings.world, rankings.friends, rankings.selfWorld,
                                                         rankings.selfFriend));
    });
}

void HostBridge::publishHeroFightScore() {
    const ActorDataTable* mage = ActorDataTable::hero(kHeroTwo);
    // Without a row for the second hero, the score published last stands.
    if (!mage) return;
    heroFightScore = saturatingAdd(ActorDataTable::hero(kHeroOne)->getFightingValue(), mage->getFightingValue());
}

}  // namespace zeko
