#pragma once

namespace zeko::tutorial {

/// The values of the fight's `TeachID` in the tutorial, in the order they are played.
enum Step {
    kFatherWalksAhead,
    kMoveLesson,
    kFirstFoe,
    kAttackLesson,
    kCrowd,
    kFatherJumps,
    kJumpLesson,
    kDownAttackLesson,
    kLeapLesson,
    kLessonsOver,
    kBossEnters,
    kChallenge,
    kFatherAttacks,
    kFatherLeaps,
    kFatherCasts,
    kBossRages,
    kFatherFallsBack,
    kFarewell,
};

}  // namespace zeko::tutorial
