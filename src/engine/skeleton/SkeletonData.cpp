/*
 * Finds the parts of a rig by name, scanning a list from the front and answering with an index
 * into it or `kNone`. Each lookup ends in `indexWhere`, so the first of several equal names wins.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine {
namespace {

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
    // The slot has to match as well, since two slots may each have a placeholder of the same name,
    // at different indices.
    return indexWhere(placeholders, [&](const Placeholder& each) { return each.slot == slot && each.name == name; });
}

}  // namespace engine
