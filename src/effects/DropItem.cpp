#include "effects/DropItem.h"

#include <cstddef>

#include "data/GemBaseDataTable.h"
#include "data/ItemIds.h"
#include "data/UserPropsDataTable.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr float kBodyShareOfIcon = 0.7f;
constexpr float kShadowScale = 0.75f;
constexpr float kGlowScale = 0.75f;

// Only a piece of equipment is shown in front of its glow, and it shimmers behind its steady picture; gems and props
// shimmer in front of theirs.
constexpr int kGlowZOrder = 2;
constexpr int kEquipmentZOrder = 3;
constexpr int kBoxZOrder = 4;
constexpr int kSteadyIconZOrder = 2;
constexpr int kEquipmentBlinkZOrder = 0;
constexpr int kGoodsBlinkZOrder = 3;

std::nullptr_t unknown(const char* what, int id) {
    logError("There is no {} {} to drop", what, id);
    return nullptr;
}

}  // namespace

Node* DropItem::initItem(FightScene* scene, const std::string& picture, Vec2 position, int blinkingZOrder) {
    const Icon icon = addIcon(picture, kSteadyIconZOrder, blinkingZOrder);
    launch(scene, position, icon.blinking->getContentSize() * kBodyShareOfIcon, kShadowScale);
    return icon.holder;
}

// Every landing brings its own glow and box, so an item that falls again and lands once more shines the brighter.
void DropItem::land() {
    setStatus(StatusWaiting);
    auto* glow = Armature::createPlaying("ZEKO-Effect-0");
    glow->setScale(kGlowScale);
    addChild(glow, kGlowZOrder);
    addChild(Armature::createPlaying("ZEKO-DropGoodBox"), kBoxZOrder);
}

void DropItem::tickLanded(float dt) {
    if (isIn(StatusDead) && canFlyToHero()) flyAtHero(dt);
    if (touchesHero()) {
        creditToPlayer();
        spend();
    } else if (isOffMap()) {
        spend();
    }
}

DropEquipment* DropEquipment::createDropEquipment(FightScene* scene, int eqID, int level, Vec2 position) {
    const EquipmentBaseDataTable* row = EquipmentBaseDataTable::findDataByEqID(eqID);
    if (!row) return unknown("equipment", eqID);
    auto* pickup = make<DropEquipment>();
    pickup->EquipmentData_ = row->getUpdateData(level);
    pickup->initItem(scene, row->getImgPath(), position, kEquipmentBlinkZOrder)->setLocalZOrder(kEquipmentZOrder);
    return pickup;
}

void DropEquipment::creditToPlayer() {
    getFightScene()->getDropEquipmentVector().push_back(EquipmentData_);
    getFightScene()->checkGetEquipmentTip();
}

DropGem* DropGem::createDropGem(FightScene* scene, int gemID, Vec2 position) {
    const GemBaseDataTable* row = GemBaseDataTable::findDataByGemID(gemID);
    if (!row) return unknown("gem", gemID);
    auto* pickup = make<DropGem>();
    pickup->setGemID(gemID);
    pickup->initItem(scene, row->getImgPath(), position, kGoodsBlinkZOrder);
    return pickup;
}

void DropGem::creditToPlayer() {
    getFightScene()->getDropGemVector().push_back(GemID_);
}

DropProps* DropProps::createDropProps(FightScene* scene, int propsID, int count, Vec2 position) {
    const UserPropsDataTable* row = UserPropsDataTable::getPropsDataTableByPropID(propsID);
    if (!row) return unknown("item", propsID);
    auto* pickup = make<DropProps>();
    pickup->setPropsID(propsID);
    pickup->setPropsCount(count);
    pickup->initItem(scene, row->getImgPath(), position, kGoodsBlinkZOrder);
    return pickup;
}

// By id, since a store opened over the fight may have re-read the table.
void DropProps::creditToPlayer() {
    UserPropsDataTable::addStock(PropsID_, PropsCount_);
    if (PropsID_ == props::kHpPotion || PropsID_ == props::kMpPotion) getFightScene()->resetGoodsListView();
}

}  // namespace zeko
