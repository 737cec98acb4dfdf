/*
 * Plays a single finger with the desktop's mouse pointer by running xdotool commands. The
 * constructor looks up the window's id, touch() turns a phase into a pointer move with a button
 * press, a release or neither, and move() runs the command and blocks until the window has seen
 * the pointer there. `fingerDown_` and `at_` remember the finger that holds the button and the
 * last pixel confirmed.
 */
#include "playtest/SystemPointer.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/SdlView.h"
#include "engine/scene/Director.h"
#include "playtest/Session.h"

namespace zeko::playtest {
namespace {

constexpr double kPatienceSeconds = 10;

/// The first line that the command prints.
std::string firstLineOf(const std::string& command) {
    std::string line;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 64> buffer{};
        // A command that prints nothing or cannot start leaves the line empty, which the
        // constructor takes as no window.
        if (std::fgets(buffer.data(), buffer.size(), pipe)) line = buffer.data();
        pclose(pipe);
    }
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

}  // namespace

SystemPointer::SystemPointer(SdlView& view, const std::string& title)
    : view_(view),
      window_(firstLineOf(fmt::format("timeout 30 xdotool search --sync --name '^{}$' 2>/dev/null", title))) {
    if (window_.empty()) throw Failure("xdotool cannot find the window \"{}\"", title);
}

SystemPointer::Pixel SystemPointer::toPixel(Vec2 point) {
    const Viewport viewport = Director::getInstance()->getViewport();
    // World y grows upwards and window y downwards, hence the flip below: at 1.5 pixels a point
    // with no offset, in a frame 720 high, the point (100, 100) becomes (150, 570).
    const Vec2 pixel = point * viewport.pixelsPerPoint() + viewport.area.origin;
    return {static_cast<int>(std::lround(pixel.x)),
            static_cast<int>(std::lround(viewport.framePixels.height - pixel.y))};
}

void SystemPointer::touch(TouchPhase phase, Vec2 point, int finger) {
    const Pixel pixel = toPixel(point);
    switch (phase) {
        case TouchPhase::Began:
            if (fingerDown_)
                throw Failure("finger {} came down while finger {} was down: a mouse has one", finger, *fingerDown_);
            fingerDown_ = finger;
            return move(pixel, " mousedown 1", true);
        case TouchPhase::Moved:
            // A move within the same pixel is skipped, since the pointer would not stir.
            if (pixel != at_) move(pixel, "", fingerDown_.has_value());
            return;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (!fingerDown_) return;
            fingerDown_.reset();
            return move(pixel, " mouseup 1", false);
    }
}

void SystemPointer::move(Pixel pixel, const char* button, bool pressed) {
    const std::string command =
        fmt::format("timeout 30 xdotool mousemove --window {} {} {}{}", window_, pixel.x, pixel.y, button);
    if (std::system(command.c_str()) != 0) throw Failure("xdotool failed: {}", command);
    if (!view_.awaitPointer(pixel.x, pixel.y, pressed, kPatienceSeconds))
        throw Failure("the window never saw the pointer at {} {}", pixel.x, pixel.y);
    at_ = pixel;
    view_.pollEvents();
}

}  // namespace zeko::playtest
