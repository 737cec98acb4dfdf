/*
 * Makes a block from a picture and its HP, and removes it once that HP is gone.
 */
#include "foes/ObstacleArmature.h"

#include "engine/render/Sprite.h"

namespace zeko {

ObstacleArmature* ObstacleArmature::createObstacle(const std::string& imageFile, int hp) {
    auto* obstacle = create();
    auto* picture = Sprite::create(imageFile);
    picture->setAnchorPoint({0, 0});
    obstacle->addChild(picture);
    obstacle->setIsCheckCollisionMapRect(false);
    obstacle->setHPValue(hp);
    obstacle->setTempHPValue(hp);
    return obstacle;
}

void ObstacleArmature::checkStatus(FightScene*) {
    // The block may be destroyed here, so do nothing with it afterwards.
    if (getHPValue() <= 0) removeFromParent();
}

}  // namespace zeko
