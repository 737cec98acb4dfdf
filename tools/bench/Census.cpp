/*
 * Walks through the actor, goods and effect layers of the running fight once a frame and adds what
 * is visible to totals, which the class divides by the number of frames.
 */
#include "bench/Census.h"

#include "app/CommonUtil.h"
#include "effects/DropActorBase.h"
#include "fight/FightScene.h"

namespace zeko::bench {
namespace {

/// Whether any of its body shows: a big one, such as a boss, may stand with its feet just off the edge.
bool isOnScreen(const Node& layer, const ActorBase& actor, const Rect& screen) {
    // The actor's origin is tried first; only if it lies outside is the body looked at, and an
    // empty body never counts.
    if (screen.contains(actor.getNodeToWorld().apply(Vec2()))) return true;
    const Rect body = actor.getCollisionRect();
    return body.size.width > 0 && body.size.height > 0 && screen.intersects(layer.getNodeToWorld().apply(body));
}

}  // namespace

void Census::countFrame() {
    // Counted before the checks below, so frames without a running fight lower the means.
    ++frames_;
    auto* scene = dynamic_cast<FightScene*>(CommonUtil::getRunningScene());
    if (!scene || scene->getIsShowTip() || scene->getGameStatus() != GameStatusRunning) return;

    const Rect screen({}, CommonUtil::getVisibleSize());
    for (const Node* layer : {scene->getActorLayer(), scene->getGoodsLayer(), scene->getEffectLayer()}) {
        for (const Node* child : layer->getChildren()) {
            const auto* actor = dynamic_cast<const ActorBase*>(child);
            if (!actor || !actor->isVisible() || !isOnScreen(*layer, *actor, screen)) continue;
            // The kinds are not exclusive: a boss that is an enemy adds to both foes and bosses.
            foes_ += actor->isEnemy();
            bosses_ += actor->getKind() == ActorKind::Boss;
            pets_ += actor->getKind() == ActorKind::Pet;
            skills_ += actor->getKind() == ActorKind::Skill;
            drops_ += dynamic_cast<const DropActorBase*>(actor) != nullptr;
        }
    }
}

}  // namespace zeko::bench
