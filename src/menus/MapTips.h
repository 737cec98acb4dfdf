/*
 * Names the numbers by which the maps ask for a teaching tip, for instance as the tipID of a
 * Spotlight. The values have gaps and follow no order, so a number can't be worked out from its
 * neighbours.
 */
#pragma once

// The teaching tips of the world map and the chapter maps: keys of content/data/dialogue/tips.csv.
namespace zeko::tips {

inline constexpr int kFirstChapter = 4001;
inline constexpr int kStage0 = 4002;
// Stage 1 has no tip: the chapter map's table goes from stage 0 to stage 2.
inline constexpr int kStage2 = 4005;
inline constexpr int kStage3 = 4006;
inline constexpr int kStage4 = 4016;
inline constexpr int kStage5 = 4024;
inline constexpr int kTower = 4028;

inline constexpr int kFirstTask = 2001;
inline constexpr int kMoreTasks = 4014;
inline constexpr int kFirstEquipment = 2002;
inline constexpr int kRankUp = 4010;
inline constexpr int kVxEquipment = 4029;
inline constexpr int kFirstSkill = 2005;
inline constexpr int kMoreSkills = 4015;
inline constexpr int kPotions = 2004;
inline constexpr int kStore = 4022;
inline constexpr int kBlackStore = 2007;
inline constexpr int kSignIn = 4019;
inline constexpr int kShare = 4020;
inline constexpr int kTimeGift = 2015;
inline constexpr int kLevelGift = 2016;

}  // namespace zeko::tips
