#pragma once

namespace zeko::playtest {

class Navigator;

/// What a sensible player does between two fights, all through the screens: claims the finished tasks, wears better
/// gear, sells the rest, learns skills, stocks up on potions and strengthens what is worn. Spends no ingots.
void doChores(Navigator& navigator);

}  // namespace zeko::playtest
