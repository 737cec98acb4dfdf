#pragma once

// The enemy ids that have rules of their own. The rows behind them are in content/data/game/enemydata.csv.
namespace zeko::enemy_kind {

constexpr int kSporeCap = 1;
constexpr int kBoar = 2;
constexpr int kDartFrog = 3;
constexpr int kVineFlower = 5;
constexpr int kHedgehog = 6;
constexpr int kSkeletonMage = 7;
constexpr int kTombGuard = 8;
constexpr int kMummy = 9;
constexpr int kScorpion = 10;
constexpr int kFirePot = 11;
constexpr int kShade = 13;
constexpr int kTreeSpirit = 101;

}  // namespace zeko::enemy_kind
