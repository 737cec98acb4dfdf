#include "bench/Census.h"

#include "app/CommonUtil.h"
#include "effects/DropActorBase.h"
#include "fight/FightScene.h"

namespace zeko::bench {

void Census::countFrame() {
    ++frames_;
    auto* scene = dynamic_cast<FightScene*>(CommonUtil::getRunningScene());
    if (!scene || scene->getIsShowTip() || scene->getGameStatus() != GameStatusRunning) return;

    const Rect screen({}, CommonUtil::getVisibleSize());
    for (const Node* layer : {scene->getActorLayer(), scene->getGoodsLayer(), scene->getEffectLayer()}) {
        for (const Node* child : layer->getChildren()) {
            const auto* actor = dynamic_cast<const ActorBase*>(child);
            if (!actor || !actor->isVisible() || !screen.contains(actor->getNodeToWorld().apply(Vec2()))) continue;
            foes_ += actor->isEnemy();
            bosses_ += actor->getKind() == ActorKind::Boss;
            pets_ += actor->getKind() == ActorKind::Pet;
            skills_ += actor->getKind() == ActorKind::Skill;
            drops_ += dynamic_cast<const DropActorBase*>(actor) != nullptr;
        }
    }
}

}  // namespace zeko::bench
