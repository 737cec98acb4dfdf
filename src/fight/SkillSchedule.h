#pragma once

#include <vector>

namespace zeko {

/// Where and when the strikes of one hero skill appear. What a strike then does is `SkillArmature`'s business.
struct SkillSchedule {
    enum class Facing {
        Hero,      ///< the way the hero faces at the cast
        Opposite,  ///< the other way
        Left,
        Both,  ///< two strikes, the left one first
    };

    struct Strike {
        float delay;
        /// Steps of 50 points along the strike's facing, and upwards.
        int pointTypeX;
        int pointTypeY = 0;
        Facing facing = Facing::Hero;
        float hurtPercent = 1.0f;
    };

    int heroID;
    int skillID;
    const char* sound = nullptr;
    float darkTime = 0;
    float soaredDarkTime = 0;
    std::vector<Strike> strikes = {};
    /// Follow the ordinary strikes when the skill has been soared.
    std::vector<Strike> soaredStrikes = {};
    /// Meteors all over the screen take the place of the strikes.
    bool isRain = false;

    /// Null for a passive skill.
    static const SkillSchedule* find(int heroID, int skillID);
};

}  // namespace zeko
