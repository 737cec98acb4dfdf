/*
 * Keeps the timetables of the hero skills in one constant table, which find() searches by hero and
 * skill id. Delays count from the cast, and since each strike carries its own, a list need not be
 * in order of time: the first entry has 0.35 s after 1.25 s. Fields left out take the header's
 * defaults, so {0.25f, 2} is a full-strength strike two steps ahead of the hero. The entry marked
 * as rain has no strikes.
 */
#include "fight/SkillSchedule.h"

#include <algorithm>

namespace zeko {
namespace {

using enum SkillSchedule::Facing;

/// The warrior's first slash hits in full, those that follow a little less.
constexpr float kEcho = 0.75f;

// clang-format off
const SkillSchedule kSchedules[] = {
    {.heroID = 0, .skillID = 1, .darkTime = 2.0f, .soaredDarkTime = 2.75f,
     .strikes = {{0.25f, 0}, {0.5f, 4, 0, Hero, kEcho}, {0.75f, -2, 0, Hero, kEcho}, {1.0f, -3, 3, Hero, kEcho},
                 {1.25f, 2, 3, Hero, kEcho}, {0.35f, -2, -2, Hero, kEcho}, {1.1f, 2, -2, Hero, kEcho}},
     .soaredStrikes = {{0.6f, 6, 0, Hero, kEcho}, {0.85f, -6, 0, Hero, kEcho},
                       {1.1f, 5, 1, Hero, kEcho}, {1.35f, -5, 1, Hero, kEcho},
                       {1.25f, 6, 0, Hero, kEcho}, {1.5f, -6, 0, Hero, kEcho},
                       {1.75f, 5, 1, Hero, kEcho}, {2.0f, -5, 1, Hero, kEcho}}},
    {.heroID = 0, .skillID = 3, .darkTime = 2.5f, .soaredDarkTime = 3.5f,
     .strikes = {{0.25f, 2}, {0.5f, 5}, {0.75f, 8}, {1.0f, 11}, {1.25f, 4}, {1.5f, 1}, {1.75f, 8}, {2.0f, 5}},
     .soaredStrikes = {{2.25f, 2}, {2.5f, 5}, {2.75f, 8}, {3.0f, 11}}},
    {.heroID = 0, .skillID = 4, .darkTime = 3.0f, .soaredDarkTime = 3.75f,
     .strikes = {{0.5f, 0, 0, Left},  {0.75f, 2, 0, Both}, {1.0f, 4, 0, Both},  {1.25f, 6, 0, Both}, {1.5f, 8, 0, Both},
                 {1.25f, 0, 0, Left}, {1.5f, 2, 0, Both},  {1.75f, 4, 0, Both}, {2.0f, 6, 0, Both},  {2.25f, 8, 0, Both}},
     .soaredStrikes = {{2.5f, 10, 0, Both}, {2.75f, 6, 0, Both}, {3.0f, 2, 0, Both}}},
    {.heroID = 0, .skillID = 5, .darkTime = 2.5f, .soaredDarkTime = 3.0f,
     .strikes = {{0.5f, 4, 0}, {0.75f, -4, 4}, {1.0f, -8, 8}, {1.25f, -12, 12}},
     .soaredStrikes = {{0.75f, 4, 0, Opposite}, {1.0f, -4, 4, Opposite},
                       {1.25f, -8, 8, Opposite}, {1.5f, -12, 12, Opposite}}},

    {.heroID = 1, .skillID = 1, .sound = "audio/skill_10.mp3",
     .strikes = {{0.25f, 2, 1}},
     .soaredStrikes = {{0.5f, 2, 1}}},
    {.heroID = 1, .skillID = 3, .darkTime = 4.5f, .soaredDarkTime = 6.0f,
     .strikes = {{0.5f, 1}, {1.5f, 5}, {2.5f, 9}},
     .soaredStrikes = {{3.5f, 13}, {4.5f, 1}, {5.5f, 5}}},
    {.heroID = 1, .skillID = 4, .sound = "audio/skill_13.mp3", .darkTime = 3.5f, .soaredDarkTime = 5.0f,
     .strikes = {{0.5f, 2, 0, Both}, {1.3f, 3, 0, Both}, {2.1f, 4, 0, Both}},
     .soaredStrikes = {{2.9f, 5, 0, Both}, {3.7f, 6, 0, Both}}},
    {.heroID = 1, .skillID = 5, .darkTime = 5.0f, .soaredDarkTime = 9.0f, .isRain = true},
};
// clang-format on

}  // namespace

// The result points into the table, which lasts as long as the program, so callers may keep it and
// must not delete it. The table holds vectors and is built during start-up; the initializer of a
// global in another file should not call this.
const SkillSchedule* SkillSchedule::find(int heroID, int skillID) {
    // The first match wins, so a second entry with the same two ids would never be found.
    const auto found = std::ranges::find_if(
        kSchedules, [&](const SkillSchedule& entry) { return entry.heroID == heroID && entry.skillID == skillID; });
    // `&*` turns the iterator into a plain pointer to the entry.
    return found == std::end(kSchedules) ? nullptr : &*found;
}

}  // namespace zeko
