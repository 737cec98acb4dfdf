/*
 * Gives the audio paths of the shared music and effects one spelling, as compile-time constants;
 * being inline, each is a single object however many source files include it.
 */
#pragma once

// The sounds that several parts of the game play.
namespace zeko::sounds {

inline constexpr const char* kMapMusic = "audio/wvBgSound.mp3";
inline constexpr const char* kFightMusic = "audio/gvBgSound.mp3";
inline constexpr const char* kBossMusic = "audio/gvBossBgSound.mp3";

inline constexpr const char* kButton = "audio/btSound.mp3";
inline constexpr const char* kInstall = "audio/install.mp3";
inline constexpr const char* kUnInstall = "audio/unInstall.mp3";
inline constexpr const char* kHeroUpgrade = "audio/heroUpgrade.mp3";
inline constexpr const char* kDropEquipment = "audio/dropEquipment.mp3";

}  // namespace zeko::sounds
