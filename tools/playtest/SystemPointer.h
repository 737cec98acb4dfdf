#pragma once

#include <optional>
#include <string>

#include "Prelude.h"
#include "engine/input/Input.h"

namespace engine {
class SdlView;
}

namespace zeko::playtest {

/// The system's own pointer over the session's window, moved by xdotool, so that every touch reaches the game as a
/// mouse's would: through the display and the window. A mouse is a single finger, so a second one coming down while
/// another is down fails.
class SystemPointer {
public:
    /// Finds the window by its title, which must be unique on the display.
    SystemPointer(SdlView& view, const std::string& title);

    /// Returns once the window has heard it and handed it on.
    void touch(TouchPhase phase, Vec2 point, int finger);

private:
    struct Pixel {
        int x = 0;
        int y = 0;
        bool operator==(const Pixel&) const = default;
    };

    static Pixel toPixel(Vec2 point);
    void move(Pixel pixel, const char* button, bool pressed);

    SdlView& view_;
    std::string window_;
    std::optional<int> fingerDown_;
    Pixel at_{-1, -1};
};

}  // namespace zeko::playtest
