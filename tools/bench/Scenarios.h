#pragma once

#include <span>
#include <string_view>

#include "playtest/Session.h"

namespace zeko::bench {

/// One run of the game that prints its figures as `name=value` lines, or throws `playtest::Failure`.
struct Scenario {
    std::string_view name;
    int drawEvery;
    void (*run)(playtest::Session&);
};

std::span<const Scenario> scenarios();

}  // namespace zeko::bench
