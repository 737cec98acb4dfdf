#pragma once

#include <string>

#include "Prelude.h"
#include "actors/HeroSkins.h"

namespace zeko {

/// A hero who stands idle, for a menu, named "actorSpine". `HeroSkins::dress` changes parts of his outfit.
SkeletonAnimation* createHeroPreview(int heroID, const std::string& skin = HeroSkins::kBare);
/// The same in a costume, which comes with a mount and a pose of its own.
SkeletonAnimation* createCostumePreview(int heroID, int costume);

}  // namespace zeko
