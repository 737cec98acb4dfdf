#pragma once

#include <string>

#include "Prelude.h"
#include "actors/Hit.h"

namespace engine {
class Armature;
class Node;
class ParticleSystem;
}  // namespace engine

// What a fight shows for a moment: each of these builds its nodes, animates them and lets them remove themselves.
namespace zeko {

class FightScene;

void showDamageNumber(ActorBase& target, const Hit& hit, int damage, bool critical);
void showPoisonNumber(ActorBase& target, int damage);
void showMissMarker(ActorBase& target, NumberStyle style);
void showHitEffect(ActorBase& target, const std::string& code);
void showBlockingLight(ActorBase& target, int dir);
// The sparks of a hit while a damage potion lasts.
void showHurtBoost(ActorBase& target, int heroIndex);

// Plays an armature's first movement on `parent`, once.
Armature* playOnce(const std::string& armature, Node& parent, Vec2 position, int zOrder = 0);

// Adds a particle system to `parent` inside a batch node; both carry `tag`. It removes itself when it has finished.
// Null when the file is unusable.
ParticleSystem* addParticles(const std::string& file, Node& parent, Vec2 position, int zOrder = 0, int tag = -1);

// Turns a frozen copy of an actor's body into a grey after-image of it.
void fadeAsAfterImage(Node& copy, const Node& body, ActorBase& actor, int opacity);

struct BannerTiming {
    float riseTime;
    float fadeInTime;
    float leaveTime;
    float leaveScale;
};
// A picture that pops up over the actors, lingers for a second and floats away.
void showBanner(FightScene& scene, const std::string& picture, Vec2 position, const BannerTiming& timing);

}  // namespace zeko
