#pragma once

#include <memory>

#include "app/Host.h"
#include "app/UserRankingData.h"

namespace zeko {

/// Both directions of the boundary between the game and its host.
class HostBridge {
public:
    /// Until one is set, the host has no services at all.
    static void setHost(std::unique_ptr<Host> host);

    // ---- The game calls the host. A missing service is logged and skipped. ----

    /// Answers whether the host has the service.
    static bool call(HostAction action);
    /// False when the host has no answer.
    static bool ask(HostQuestion question);
    /// Nothing when the host leaves the sound switches to the player.
    static std::optional<bool> isMusicEnabled();
    static std::string getChannelID();
    static void onTCEvent(std::span<const std::string> texts);

    // ---- The host calls the game, on any thread. ----

    /// Grants the share reward on the engine thread.
    static void shareSuccessCallBack();
    /// The two heroes' fighting values together, as last published.
    static int getHeroFightScore();
    /// Opens the leaderboard if the world map is showing; otherwise the rows are dropped.
    static void createRankingScene(Rankings rankings);

    /// The hero rows belong to the engine thread, so the host's thread reads a copy of the score. This renews it, as
    /// happens at the end of start-up, after every write to the save and before every call to the host.
    static void publishHeroFightScore();
};

}  // namespace zeko
