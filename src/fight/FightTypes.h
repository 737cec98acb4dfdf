#pragma once

namespace zeko {

/// The kind of fight, fixed when the scene is created.
enum class GameMode {
    GameModeTeach,       ///< the scripted tutorial
    GameModeNormal,      ///< a campaign stage, played map after map
    GameModeTask,        ///< a floor of a task tower
    GameModeVipTask,     ///< the same through the VIP entrance
    GameModeEndless,     ///< an endless floor
    GameModeVipEndless,  ///< the same through the VIP entrance
    GameModeMoku,        ///< the boss rush
};

enum class GameStatus {
    GameStatusRunning,
    GameStatusPause,
    GameStatusWin,  ///< final: a won fight ignores every later change
    GameStatusLose,
    GameStatusNextMap,
};

using enum GameMode;
using enum GameStatus;

constexpr bool isTaskMode(GameMode mode) {
    return mode == GameModeTask || mode == GameModeVipTask;
}

constexpr bool isEndlessMode(GameMode mode) {
    return mode == GameModeEndless || mode == GameModeVipEndless;
}

constexpr bool isVipMode(GameMode mode) {
    return mode == GameModeVipTask || mode == GameModeVipEndless;
}

}  // namespace zeko
