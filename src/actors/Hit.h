#pragma once

#include <string>

namespace zeko {

class ActorBase;

// Which digit pictures a damage number or a miss marker is drawn in.
enum class NumberStyle { Hero = 0, Enemy = 1 };

// One blow, as it is handed to its target:
//   foe->showHurtLife({.attacker = this, .dir = opposite(getDir()), .numberStyle = NumberStyle::Enemy,
//                      .attack = getAttackValue(), .hitEffect = "0010"});
struct Hit {
    ActorBase* attacker = nullptr;  // may be null only for a fixed hit
    int dir = 0;                    // the facing that turns the target towards the attacker
    NumberStyle numberStyle = NumberStyle::Hero;
    int attack = 0;
    std::string hitEffect = {};  // the code after "ZEKO-ByAttack-"
    float percent = 100;
    bool fixed = false;  // `attack` is the damage itself: no dodge, defence, counter, critical or block
};

}  // namespace zeko
