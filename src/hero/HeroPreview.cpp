/*
 * Builds looping hero figures for menus; the costume figure is the plain one made with the
 * costume's skin and then given another animation.
 */
#include "hero/HeroPreview.h"

#include "app/SpineDataCache.h"
#include "data/ItemIds.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace zeko {

SkeletonAnimation* createHeroPreview(int heroID, const std::string& skin) {
    // Any ID other than kHeroOne gets the second hero's skeleton.
    const char* skeleton = heroID == kHeroOne ? "heroOne" : "heroTwo";
    auto* figure = SkeletonAnimation::create(SpineDataCache::getInstance()->getSkeletonDataByName(skeleton));
    figure->setName("actorSpine");
    figure->setSkin(skin);
    // Comes after the skin, so that the setup pose takes its attachments from it.
    figure->setToSetupPose();
    figure->setAnimation("waiting", true);
    return figure;
}

SkeletonAnimation* createCostumePreview(int heroID, int costume) {
    SkeletonAnimation* figure = createHeroPreview(heroID, HeroSkins::costume(costume).clothes);
    // Replaces the "waiting" loop that createHeroPreview has started.
    figure->setAnimation(heroID == kHeroOne ? "running2" : "waiting2", true);
    return figure;
}

}  // namespace zeko
