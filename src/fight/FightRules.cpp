#include "fight/FightRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "actors/MapGeometry.h"

namespace zeko::fight {
namespace {

constexpr size_t kPlainCoins = 6;

constexpr float kSmallestScale = 0.75f;
/// A wider map is not zoomed out any further than one of this width.
constexpr float kStandardMapWidth = 1720;

/// After a turn the view overtakes the hero at this multiple of his pace.
constexpr float kCatchUp = 1.5f;
constexpr float kHeroScreenHeight = 240;

float trailHero(const CameraView& view, float x, float from, float to) {
    const float step = to - from;
    const float held = view.facesRight ? view.viewWidth / 3 : view.viewWidth * 2 / 3;
    // Measured where he is drawn: a hero who has just been caught up with sits on his third to the last bit.
    const float onScreen = view.scale * to + x;
    const bool isShortOfHeld = step > 0 ? onScreen <= held : onScreen >= held;
    if (step == 0 || isShortOfHeld) return x;
    if ((step > 0) != view.facesRight) return x - step;
    const float resting = held - view.scale * to;
    const float overtaken = x - kCatchUp * step;
    return view.facesRight ? std::max(overtaken, resting) : std::min(overtaken, resting);
}

}  // namespace

std::vector<Coin> splitIntoCoins(int gold) {
    std::vector<Coin> coins;
    for (const Coin tier : {Coin{3, 1000}, Coin{2, 100}, Coin{1, 10}, Coin{0, 1}}) {
        for (; gold >= tier.value; gold -= tier.value) {
            if (coins.size() == kPlainCoins) {
                coins.push_back({tier.goodsType, gold});
                return coins;
            }
            coins.push_back(tier);
        }
    }
    return coins;
}

std::string formatFightTime(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

float getControlAngle(Vec2 from, Vec2 to) {
    const Vec2 back = from - to;
    return 180 - std::atan2(back.y, back.x) * kDegreesPerRadian;
}

// Each map is measured against the smallest scale, not against the scale of the fight before: a narrow map after a
// narrower one would otherwise be zoomed out past its own edges. A map narrower than the screen comes out above 1: its
// zoomed-out view is the whole map stretched to the screen's width.
float zoomedOutScale(float viewWidth, float mapWidth) {
    if (viewWidth / mapWidth <= kSmallestScale) return kSmallestScale;
    return viewWidth / std::min(mapWidth, kStandardMapWidth);
}

Vec2 followHero(const CameraView& view, float offsetX, Vec2 before, Vec2 after) {
    const float wanted =
        view.centred ? view.viewWidth / 2 - view.scale * after.x : trailHero(view, offsetX, before.x, after.x);
    // In this order a map narrower than the screen rests at 0. Raised to the lower bound, which then lies above 0, the
    // view would jump between there and 0 from one step to the next.
    const float x = std::min(std::max(wanted, view.viewWidth - view.mapWidth * view.scale), 0.0f);

    const float climbStart = kHeroScreenHeight / view.scale;
    return {x, after.y > climbStart ? (climbStart - after.y) * view.scale : 0.0f};
}

}  // namespace zeko::fight
