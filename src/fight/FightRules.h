#pragma once

#include <string>
#include <vector>

#include "Prelude.h"

/// The arithmetic of a fight that needs no scene.
namespace zeko::fight {

struct Coin {
    /// 0 to 3: the size of the pile that is drawn.
    int goodsType;
    int value;

    bool operator==(const Coin&) const = default;
};

/// Splits gold into thousands, hundreds, tens and ones. A seventh coin carries all the rest.
std::vector<Coin> splitIntoCoins(int gold);

/// "01:02:05"
std::string formatFightTime(float seconds);

/// The direction from `from` to `to` in degrees clockwise from the right, 0 to 360.
float getControlAngle(Vec2 from, Vec2 to);

/// The scale of a map when zoomed out: as small as allowed, but never narrower than the screen. It owes nothing to
/// the fight before: measured against that fight's scale, a map a little wider than the screen would be shrunk
/// narrower than it.
float zoomedOutScale(float viewWidth, float mapWidth);

struct CameraView {
    float viewWidth;
    float mapWidth;
    float scale;
    bool facesRight;
    /// Centre the hero rather than trail him.
    bool centred;
};

/// The camera offset after the hero has stepped from `before` to `after`. The view keeps two thirds of the screen
/// ahead of him, stays inside the map, and rises only once he climbs.
Vec2 followHero(const CameraView& view, float offsetX, Vec2 before, Vec2 after);

}  // namespace zeko::fight
