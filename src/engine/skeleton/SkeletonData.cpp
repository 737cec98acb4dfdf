#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;

// The content builder's previews use the same curves (tools/content/rig/motion.py).
float eased(SkeletonData::Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case SkeletonData::Ease::Linear: break;
        case SkeletonData::Ease::Step: return 0;
        case SkeletonData::Ease::In: return t * t;
        case SkeletonData::Ease::Out: return 1 - left * left;
        case SkeletonData::Ease::Smooth: return t * t * (3 - 2 * t);
        case SkeletonData::Ease::Snap: return 1 - left * left * left * left;
        case SkeletonData::Ease::Back: return 1 + left * left * (kBackOvershoot - (kBackOvershoot + 1) * left);
    }
    return t;
}

template <class List, class Predicate>
int indexWhere(const List& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? SkeletonData::kNone : static_cast<int>(found - list.begin());
}

template <class List>
int indexOfName(const List& list, std::string_view name) {
    return indexWhere(list, [name](const auto& item) { return item.name == name; });
}

}  // namespace

float SkeletonData::Timeline::valueAt(float time, size_t& next) const {
    next = std::min(next, keys.size());
    if (next > 0 && keys[next - 1].time > time) {
        next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    } else {
        while (next < keys.size() && keys[next].time <= time) ++next;
    }
    if (next == 0) return keys.front().value;
    const Key& previous = keys[next - 1];
    if (next == keys.size()) return previous.value;
    const Key& following = keys[next];
    const float progress = (time - previous.time) / (following.time - previous.time);
    return previous.value + (following.value - previous.value) * eased(following.ease, progress);
}

int SkeletonData::findBone(std::string_view name) const {
    return indexOfName(bones, name);
}

int SkeletonData::findSlot(std::string_view name) const {
    return indexOfName(slots, name);
}

int SkeletonData::findSkin(std::string_view name) const {
    return indexOfName(skins, name);
}

int SkeletonData::findAnimation(std::string_view name) const {
    return indexOfName(animations, name);
}

int SkeletonData::findPlaceholder(int slot, std::string_view name) const {
    return indexWhere(placeholders, [&](const Placeholder& each) { return each.slot == slot && each.name == name; });
}

}  // namespace engine
