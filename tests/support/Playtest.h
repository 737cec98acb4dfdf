#pragma once

#include <cstdio>
#include <cstdlib>

#include "playtest/NodeSearch.h"
#include "playtest/Session.h"
#include "support/TempDir.h"

namespace zeko {

/// The real game in a temporary save folder, for tests that need both a script and C++:
///
///     Playtest game;
///     game.play("include saves/title.play");
///     SomeDialog::createDialog()->show();
///     game.play("tap btClose\n gone SomeDialog");
///
/// It draws nothing, and `shot` does nothing, unless ZEKO_DRAW is set in the environment. ZEKO_SCREEN=WxH changes the
/// screen of the tests that do not choose their own, to look at the shots in another shape.
class Playtest : public TempDir, public playtest::Session {
public:
    explicit Playtest(PixelSize size = usualScreen(), uint32_t seed = 1)
        : Session({.userDir = path(), .seed = seed, .size = size, .drawEvery = framesPerDrawing()}) {}

    static PixelSize usualScreen() {
        PixelSize size{1280, 720};
        if (const char* screen = std::getenv("ZEKO_SCREEN")) std::sscanf(screen, "%dx%d", &size.width, &size.height);
        return size;
    }

private:
    static int framesPerDrawing() { return std::getenv("ZEKO_DRAW") ? 30 : 0; }
};

}  // namespace zeko
