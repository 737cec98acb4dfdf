#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Prelude.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "playtest/FrameObserver.h"

namespace engine {
class Node;
class View;
}  // namespace engine

namespace zeko {
class GameApplication;
namespace desktop {
class DayService;
}
}  // namespace zeko

namespace engine {
class SdlView;
}

namespace zeko::playtest {

class SystemPointer;

/// A step that did not go as the script said.
struct Failure : std::runtime_error {
    template <typename... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// One run of the real game, offscreen, on a fixed step, played through input events. The game lives in singletons,
/// so a process can have only one session. Every step throws `Failure` when it cannot be done or an error is logged.
class Session {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    struct Options {
        std::string userDir;
        /// Found beside the program when empty.
        std::string resourceDir;
        /// Where `addToAlbum` puts its pictures; none are taken when empty.
        std::string albumDir;
        /// Leaves the host that is installed in place of the desktop's.
        bool keepHost = false;
        uint32_t seed = 1;
        PixelSize size{1280, 720};
        /// Software drawing is most of a frame's cost, so only every so many frames are drawn. 0 needs no GL at all.
        int drawEvery = 6;
        /// Keeps the bot from printing how its fights went.
        bool quiet = false;
        /// Opens a real window, whose mouse and keys reach the game too.
        bool inWindow = false;
        /// In a real window, every touch is made with the system's pointer, which must be free to move.
        bool systemPointer = false;
        /// Wednesday 4 March 2026, noon UTC.
        std::time_t clock = 1772625600;
    };

    explicit Session(Options options);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// Launches the game.
    void start();
    bool isStarted() const { return application_ != nullptr; }
    /// Runs a script's lines, as in a .play file.
    void play(const std::string& script);

    // ---- Time ----

    void frame();
    void run(float seconds);
    /// Runs until the condition holds, and answers false when the time is up first.
    bool runUntil(const std::function<bool()>& condition, float seconds);
    /// Game time since the start.
    double getSeconds() const { return frames_ * static_cast<double>(kFrameSeconds); }

    // ---- Input, in world points ----

    void touch(TouchPhase phase, Vec2 point, int finger = 0);
    void tap(Vec2 point);
    /// Waits a moment for the widget to come to rest within reach, dragging its list if need be, and taps it.
    /// NodeSearch.h tells how nodes are named.
    void tap(const std::string& name);
    /// `restSeconds` at the end keeps a list from gliding on.
    void swipe(Vec2 from, Vec2 to, float restSeconds = 0);
    void setKey(Key key, bool pressed);
    void hold(Key key, float seconds);

    // ---- The outside ----

    /// The rows of a statement run on the save, once the flushes under way are on disk; a lone cell stands bare.
    std::vector<std::string> sql(const std::string& statement);
    void screenshot(const std::string& path);
    /// Takes the next numbered picture of what the campaign's player sees, if an album is being kept.
    void addToAlbum();
    /// Until the first `allowErrors`, every logged error is a failure; after it, those that contain the text are not.
    void allowErrors(std::string text) { allowedErrors_.push_back(std::move(text)); }
    void failOnLoggedErrors();
    /// Points the game at another web service, or with an empty address back at the session's own.
    void setWebService(const std::string& url);
    const Options& getOptions() const { return options_; }
    View& getView() { return *view_; }
    /// Null for none.
    void setObserver(FrameObserver* observer) { observer_ = observer; }

private:
    static void forgetEarlierGames();
    void switchTo(Work work);
    /// Drags the list that hides the node, and answers whether there was one.
    bool scrollTowards(const Node& node);

    Options options_;
    ErrorRecorder errors_;
    std::vector<std::string> allowedErrors_;
    std::unique_ptr<View> view_;
    std::unique_ptr<SystemPointer> pointer_;
    std::unique_ptr<desktop::DayService> dayService_;
    std::unique_ptr<GameApplication> application_;
    FrameObserver* observer_ = nullptr;
    int frames_ = 0;
    int albumSize_ = 0;
};

}  // namespace zeko::playtest
