/*
 * Runs the real game inside the calling process and plays it as a user would. The constructor
 * prepares the singletons for a repeatable run, start() opens a view and launches, and from then
 * on game time moves only through frame(), on which runs, taps, swipes and key holds are built.
 * Touches go through touch(), either straight to the director's input or by way of the system
 * pointer. Logged errors gather in `errors_` and become a Failure at the end of a frame, after
 * opening the view and after a query.
 */
#include "playtest/Session.h"

#include <filesystem>

#include <unistd.h>

#include "app/CommonUtil.h"
#include "app/GameApplication.h"
#include "app/HostBridge.h"
#include "app/MusicManager.h"
#include "app/SpineDataCache.h"
#include "data/DBManager.h"
#include "data/SqliteUtil.h"
#include "data/sqlite/Database.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Worker.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/HeadlessView.h"
#include "engine/platform/SdlView.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"
#include "host/desktop/DatabaseInstaller.h"
#include "host/desktop/DayService.h"
#include "host/desktop/DesktopHost.h"
#include "playtest/Commands.h"
#include "playtest/NodeSearch.h"
#include "playtest/SystemPointer.h"

namespace zeko::playtest {
namespace {

Director& director() {
    return *Director::getInstance();
}

// Rest is judged by the centre alone, so a button that grows and shrinks in place passes. One less
// than a point wide does not, which holds off a tap on a widget still scaled flat.
bool isAtRest(const Rect& before, const Rect& now) {
    // Loose enough for a button that pulses or bobs.
    constexpr float kTolerance = 1.5f;
    return before.center().distance(now.center()) < kTolerance && now.size.width >= 1;
}

/// The innermost scroll view around the node that does not show the node's middle.
ui::ScrollView* findHidingScrollView(const Node& node) {
    constexpr float kMargin = 8;
    const Vec2 middle = node.getWorldBox().center();
    for (Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        auto* view = dynamic_cast<ui::ScrollView*>(parent);
        if (!view) continue;
        const Rect box = view->getWorldBox();
        const bool shown =
            box.contains(middle - Vec2(kMargin, kMargin)) && box.contains(middle + Vec2(kMargin, kMargin));
        // The margin counts a middle near the edge as hidden: in a view from x 100 to 500, a
        // middle at 495 reaches 503 and so still needs a drag. A view that runs off the screen is
        // returned too when the node's middle lies in that outer part.
        if (!shown || !Rect({}, director().getVisibleSize()).contains(middle)) return view;
    }
    return nullptr;
}

}  // namespace

Session::Session(Options options) : options_(std::move(options)) {
    const auto resources = options_.resourceDir.empty() ? Files::findResourceFolder() : options_.resourceDir;
    if (!resources) throw Failure("there are no built assets: run scripts/content");
    std::filesystem::create_directories(options_.userDir);
    Files::setResourceFolder(*resources);
    Files::setWritablePath(options_.userDir);
    setenv("TZ", "UTC", 1);
    Clock::inject(options_.clock);
    Random::injectSeed(options_.seed);
    Worker::setLockstep(true);
    forgetEarlierGames();
    if (!desktop::installDatabases()) throw Failure("cannot set up {}", options_.userDir);
    setWebService({});
    if (!options_.keepHost) HostBridge::setHost(std::make_unique<desktop::DesktopHost>());
}

// The director was launched with references to the view and the application, so it shuts down
// while both members still exist. The pointer goes first because it holds a reference to the
// window.
Session::~Session() {
    pointer_.reset();
    director().shutdown();
    UserDefault::getInstance()->close();
    // The next session in this process has a save folder of its own.
    Worker::waitForAll();
    SqliteUtil::getInstance()->getDB().close();
    SqliteUtil::getInstance()->getBaseDB().close();
}

void Session::forgetEarlierGames() {
    // Nothing of a game played before in this process, by a session or a test, reaches this one: no table rows, no
    // queued or unfinished writes, no callbacks that would run in its frames, no player, skeletons, texts or pictures.
    Worker::waitForAll();
    // Jobs have to be finished before this, or one still running could post a callback or write a
    // row after the clearing.
    Scheduler::discardPosted();
    SqliteUtil::clearTables();
    DBManager::getInstance()->forgetGame();
    SpineDataCache::getInstance()->forgetGame();
    *CommonUtil::getInstance() = CommonUtil();
}

void Session::setWebService(const std::string& url) {
    dayService_ = desktop::connectWebService(url);
}

void Session::start() {
    if (isStarted()) throw Failure("the game has been started already");
    // This case comes first, so a session that does not draw opens no window and gets no system
    // pointer, even with `inWindow` set.
    if (options_.drawEvery == 0) {
        view_ = std::make_unique<HeadlessView>(Size(options_.size.width, options_.size.height));
    } else {
        const std::string title = fmt::format("zeko2-playtest {}", getpid());
        auto window = SdlView::open({.title = title, .size = options_.size, .offscreen = !options_.inWindow});
        if (window && options_.inWindow && options_.systemPointer)
            pointer_ = std::make_unique<SystemPointer>(*window, title);
        view_ = std::move(window);
    }
    failOnLoggedErrors();
    // The switches are read from this session's settings, as at the first sound of a new process.
    *MusicManager::getInstance() = MusicManager();
    application_ = std::make_unique<GameApplication>();
    if (!director().launch(*view_, *application_)) throw Failure("the game did not launch");
    frame();
}

void Session::play(const std::string& script) {
    for (const Line& line : parseScript(script, "script")) runLine(*this, line);
}

// With `drawEvery` at 6, frames 0, 6 and 12 are drawn and the ones between run logic only.
// Background jobs are waited for before the frame returns, so the next one does not race them.
void Session::frame() {
    if (!isStarted()) throw Failure("the game has not been started");
    if (director().hasEnded()) throw Failure("the game has ended");
    view_->pollEvents();
    switchTo(Work::Logic);
    director().setDrawingEnabled(false);
    director().step(kFrameSeconds);
    if (options_.drawEvery > 0 && frames_ % options_.drawEvery == 0) {
        switchTo(Work::Drawing);
        director().setDrawingEnabled(true);
        director().draw();
        view_->present();
    }
    ++frames_;
    switchTo(Work::Background);
    Worker::waitForAll();
    switchTo(Work::Driver);
    if (observer_) observer_->onFrameEnd();
    failOnLoggedErrors();
}

void Session::switchTo(Work work) {
    if (observer_) observer_->switchTo(work);
}

void Session::run(float seconds) {
    runUntil([] { return false; }, seconds);
}

bool Session::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last: 0.25 seconds makes
    // 15 frames and up to 16 tests. One that already holds costs no frame.
    for (long left = std::lround(seconds / kFrameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

void Session::failOnLoggedErrors() {
    for (const std::string& error : errors_.take()) {
        const auto allows = [&error](const std::string& text) { return error.find(text) != error.npos; };
        // One allowed text found anywhere in the error is enough to pass it. While the list is
        // empty, none_of is true and the first error throws.
        if (std::ranges::none_of(allowedErrors_, allows)) throw Failure("an error was logged: {}", error);
    }
}

void Session::touch(TouchPhase phase, Vec2 point, int finger) {
    switchTo(Work::Logic);
    if (pointer_) {
        pointer_->touch(phase, point, finger);
    } else {
        director().getInput().touch(phase, finger, point);
    }
    switchTo(Work::Driver);
}

void Session::tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    run(2 * kFrameSeconds);
    touch(TouchPhase::Ended, point);
    // The tap may have quit the game, and frame() throws once it has ended.
    if (!director().hasEnded()) frame();
}

void Session::tap(const std::string& name) {
    constexpr double kPatienceSeconds = 3;
    constexpr int kRestFrames = 3;
    int dragsLeft = 40;
    int restedFrames = 0;
    Rect lastBox;
    // The deadline is in game time, so 3 seconds are 180 frames however slow the machine is. The
    // loop's step is frame(), so a `continue` below also lets the game move on.
    for (double deadline = getSeconds() + kPatienceSeconds; getSeconds() < deadline; frame()) {
        const std::vector<Node*> nodes = findNodes(name);
        const auto reachable = std::ranges::find_if(nodes, [](const Node* node) { return isReachable(*node); });
        if (reachable == nodes.end()) {
            restedFrames = 0;
            if (nodes.empty() || dragsLeft == 0 || !scrollTowards(*nodes.front())) continue;
            --dragsLeft;
            // A drag renews the patience, or a long list would use it up; `dragsLeft` is what
            // bounds the search.
            deadline = getSeconds() + kPatienceSeconds;
            continue;
        }
        const Rect box = (*reachable)->getWorldBox();
        // The box must hold still for three frames running, since a tap aimed at a widget that is
        // still sliding in could miss it.
        restedFrames = isAtRest(std::exchange(lastBox, box), box) ? restedFrames + 1 : 0;
        if (restedFrames == kRestFrames) return tap(box.center());
    }
    const std::vector<Node*> nodes = findNodes(name);
    if (nodes.empty()) throw Failure("there is no {} on the screen", name);
    const Node* cover = findWidgetAt(nodes.front()->getWorldBox().center());
    if (!cover) throw Failure("{} takes no touch", name);
    throw Failure("{} is covered by {} \"{}\" in {}", name, className(*cover), cover->getName(),
                  className(*cover->getParent()));
}

bool Session::scrollTowards(const Node& node) {
    const ui::ScrollView* view = findHidingScrollView(node);
    if (!view || !isReachable(*view)) return false;
    const Rect box = view->getWorldBox();
    const Vec2 way = box.center() - node.getWorldBox().center();
    // The drag is at most 45% of the view each way, so the finger starts at the centre and ends
    // inside. For a node 500 points below the centre of a view 400 high, way.y is 500 and is cut
    // to 180; tap() drags again while the node stays out of reach.
    const Size reach = box.size * 0.45f;
    const Vec2 drag(std::clamp(way.x, -reach.width, reach.width), std::clamp(way.y, -reach.height, reach.height));
    swipe(box.center(), box.center() + drag, 0.25f);
    return true;
}

void Session::swipe(Vec2 from, Vec2 to, float restSeconds) {
    constexpr int kSteps = 8;
    touch(TouchPhase::Began, from);
    for (int step = 1; step <= kSteps; ++step) {
        frame();
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / kSteps));
    }
    run(restSeconds);
    touch(TouchPhase::Ended, to);
    frame();
}

void Session::setKey(Key key, bool pressed) {
    director().getInput().key(key, pressed);
}

void Session::hold(Key key, float seconds) {
    setKey(key, true);
    run(seconds);
    setKey(key, false);
    frame();
}

std::vector<std::string> Session::sql(const std::string& statement) {
    SqliteUtil& databases = *SqliteUtil::getInstance();
    if (!databases.getDB().isOpen()) databases.openDB(kSaveFile);
    Worker::waitForAll();
    const auto rows = databases.getDB().query(statement);
    failOnLoggedErrors();
    std::vector<std::string> lines;
    for (const DBData& row : rows.value_or(std::vector<DBData>())) {
        std::string& line = lines.emplace_back();
        for (const auto& [column, value] : row)
            line += row.size() == 1 ? value.asString() : column + '=' + value.asString() + ' ';
    }
    return lines;
}

void Session::addToAlbum() {
    if (!options_.albumDir.empty()) screenshot(fmt::format("{}/{:04}.png", options_.albumDir, albumSize_++));
}

void Session::screenshot(const std::string& path) {
    if (options_.drawEvery == 0) return logInfo("not drawing, so {} is not taken", path);
    const auto file = std::filesystem::absolute(path);
    std::filesystem::create_directories(file.parent_path());
    // The picture is drawn afresh, since the last drawn frame may be several frames old.
    director().setDrawingEnabled(true);
    director().draw();
    if (!view_->getRenderer().capture().savePng(file)) throw Failure("cannot write {}", path);
}

}  // namespace zeko::playtest
