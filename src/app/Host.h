#pragma once

#include <optional>
#include <span>
#include <string>

namespace zeko {

/// What the game can ask its host to do.
enum class HostAction {
    ShowBannerAD,
    CloseBannerAD,
    ShowSplashAD,  ///< A host that has this also ends the game afterwards.
    ShowInterstitialAD,
    ShowPauseAD,
    ToMoreGame,
    ShowAboutDialog,
    ExitGame,
    ShowShare,  ///< Success comes back through `HostBridge::shareSuccessCallBack`.
    ShowTPlay,
    ShowKTLeaderBoard,  ///< The rows come back through `HostBridge::createRankingScene`.
};

enum class HostQuestion { IsNeedShowSPLogo, IsUseSDK_MoreGame, IsUseSDK_ExitGame };

/// The application that the game runs in. Every service may be absent, and is in this base class: a call then answers
/// false or nothing. Called on the engine thread.
class Host {
public:
    virtual ~Host() = default;

    virtual bool perform(HostAction) { return false; }
    virtual std::optional<bool> ask(HostQuestion) { return std::nullopt; }
    /// 0 for off, -1 for no preference, anything else for on.
    virtual std::optional<int> isMusicEnabled() { return std::nullopt; }
    virtual std::optional<std::string> getChannelID() { return std::nullopt; }
    /// An analytics event: its name, its label and perhaps a value.
    virtual bool onTCEvent(std::span<const std::string> /*texts*/) { return false; }
};

}  // namespace zeko
