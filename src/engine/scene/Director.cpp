/*
 * Drives the frame loop and moves the program from one scene to the next. `run` measures real time
 * and hands it to `step`, which advances a fade, starts a waiting replacement, runs actions and
 * posted tasks, draws, and lastly frees what was released meanwhile. `replaceScene` just notes its
 * request; the change itself happens at the start of a step, outside any scene's own callbacks.
 * While `fade_` is set, two scenes may be running and input has no root.
 */
#include "engine/scene/Director.h"

#include <chrono>
#include <limits>
#include <thread>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Worker.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/NodeActivity.h"
#include "engine/scene/Prefetch.h"

namespace engine {
namespace {

// Keeps time moving forward even when two frames start at the same instant or `step` is given 0.
constexpr float kMinFrameSeconds = 1e-4f;

void retire(const RefPtr<Scene>& scene) {
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    // A scene that was waiting and never entered gets no `onExit`, but its actions and timers
    // still have to go.
    scene->cleanup();
    // A child's completion may hold its own scene (a talk's "done", say): letting go of the children breaks that loop.
    scene->removeAllChildren();
}

}  // namespace

Director* Director::getInstance() {
    static auto* instance = new Director;
    return instance;
}

bool Director::launch(View& view, Application& application) {
    view_ = &view;
    application_ = &application;
    visibleSize_ = view.getFramePixels();
    ended_ = false;
    return application.onLaunch();
}

void Director::run() {
    using Steady = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    auto last = Steady::now();
    while (!ended_) {
        view_->pollEvents();
        const auto now = Steady::now();
        const auto deadline = now + std::chrono::duration_cast<Steady::duration>(Seconds(frameInterval_));
        // `last` moves on while frames are stopped too, so the pause is not counted when they
        // start again.
        const float elapsed = Seconds(now - std::exchange(last, now)).count();
        if (!framesStopped_) {
            step(elapsed);
            // Presenting waits for the rasteriser. With time to spare before the next frame that costs nothing, as the
            // thread would sleep anyway; without, the frame is shown only as the next one is handed over, so that the
            // rasteriser finishes it while the game works out the next frame.
            Steady::now() < deadline ? view_->present() : view_->presentLater();
        }
        std::this_thread::sleep_until(deadline);
    }
}

void Director::step(float dt) {
    dt = std::clamp(dt, kMinFrameSeconds, kMaxFrameSeconds);
    Clock::advance(dt);
    // Comes before the next line so that a replacement asked for during a fade can begin in the
    // very step that ends it.
    if (fade_ && (fade_->elapsed += dt) >= fade_->seconds) finishFade();
    if (next_ && !fade_) beginReplacement();
    FrameCaches::setCold(std::exchange(drawnSinceStep_, false));
    NodeActivity::advanceAll(dt);
    Scheduler::runPosted();
    draw();
    // Comes last, because nodes removed during the frame are held by this pool and may still be in
    // use until here.
    Ref::drainAutoreleasePool();
}

void Director::draw() {
    static NullRenderer nowhere;
    // Without a view or with drawing off the walk still takes place, so children get sorted and
    // nodes prepared.
    Renderer& renderer = view_ && drawingEnabled_ ? view_->getRenderer() : nowhere;
    if (!renderer.discardsDrawing()) drawnSinceStep_ = true;
    renderer.beginFrame(getViewport());
    if (fade_) {
        fade_->transition == Transition::Tiles ? drawTiles(renderer) : drawFade(renderer);
    } else if (scene_) {
        scene_->visit(renderer, {});
    }
    renderer.endFrame();
}

void Director::drawFade(Renderer& renderer) const {
    // From -1 as a fade begins, through 0 when the screen is black, to 1.
    const float phase = 2 * fade_->elapsed / fade_->seconds - 1;
    // In a fade of 1 s, at 0.25 s the phase is -0.5: the old scene shows under black of alpha 127.
    // At 0.75 s it is 0.5, with the new scene under the same black. The first scene of all has no
    // outgoing one.
    if (Scene* shown = phase < 0 ? fade_->outgoing.get() : scene_.get()) shown->visit(renderer, {});
    renderer.setGlobalZ(std::numeric_limits<float>::max());
    renderer.fillRect({{}, visibleSize_}, {}, {colors::kBlack, static_cast<uint8_t>(255 * (1 - std::abs(phase)))});
}

void Director::drawTiles(Renderer& renderer) const {
    constexpr float kTileSide = 64;
    // How far behind the wave's front a tile has reached its full size.
    constexpr float kWaveDepth = 480;
    const float front = fade_->elapsed / fade_->seconds * (visibleSize_.width + visibleSize_.height + kWaveDepth);

    if (fade_->outgoing) fade_->outgoing->visit(renderer, {});
    renderer.setGlobalZ(0);
    renderer.beginMask(1);
    for (float x = 0; x < visibleSize_.width; x += kTileSide) {
        for (float y = 0; y < visibleSize_.height; y += kTileSide) {
            // x and y count from the top right corner. In 960 by 640, halfway through, the front
            // is at 1040, so the tile at (640, 160) has (1040 - 800) / 480 = half its side, 32,
            // centred in its cell. Adding the wave's depth to the way lets the last tile fill up
            // as well.
            const float side = kTileSide * std::min((front - x - y) / kWaveDepth, 1.f);
            const Vec2 corner =
                Vec2(visibleSize_.width - x, visibleSize_.height - y) - Vec2(1, 1) * (kTileSide + side) / 2;
            if (side > 0) renderer.fillRect({corner, {side, side}}, {}, colors::kWhite);
        }
    }
    renderer.pushMask(false);
    scene_->visit(renderer, {});
    renderer.popClip();
}

void Director::shutdown() {
    input_.setRoot(nullptr);
    if (fade_) retire(std::exchange(fade_, {})->outgoing);
    retire(std::exchange(scene_, {}));
    if (next_) retire(std::exchange(next_, {})->scene);
    // Work still running may post tasks, so waiting comes before discarding them.
    Worker::waitForAll();
    Scheduler::discardPosted();
    NodeActivity::advanceAll(0);  // lets go of what the stopped actions had captured
    Ref::drainAutoreleasePool();
    // Cleared before the call, so a second shutdown does not tell the application again.
    if (application_) std::exchange(application_, nullptr)->onShutdown();
    view_ = nullptr;
}

void Director::enterBackground() {
    // Repeated calls are ignored, and `enterForeground` reports just a return from the background.
    if (std::exchange(inBackground_, true)) return;
    input_.releaseAll();
    if (application_) application_->onBackground();
}

void Director::enterForeground() {
    if (std::exchange(inBackground_, false) && application_) application_->onForeground();
}

Viewport Director::getViewport() const {
    return Viewport::fit(visibleSize_, view_ ? view_->getFramePixels() : visibleSize_);
}

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
    const Size frame = view_ ? view_->getFramePixels() : design;
    // A design of 960 by 640 in a frame of 1920 by 1080 becomes 960 by 540 with the width fixed,
    // or 1138 by 640 with the height fixed.
    visibleSize_ = policy == ResolutionPolicy::FixedWidth
                       ? Size(design.width, std::ceil(design.width * frame.height / frame.width))
                       : Size(std::ceil(design.height * frame.width / frame.height), design.height);
}

void Director::replaceScene(Scene* scene, float fadeSeconds, Transition transition) {
    if (!scene) return logError("there is no scene to change to");
    // The latest request wins. A waiting scene that loses its place is retired here; asking again
    // for the same scene changes just its fade.
    if (next_ && next_->scene != scene) retire(next_->scene);
    next_ = {scene, fadeSeconds, transition};
}

void Director::beginReplacement() {
    input_.setRoot(nullptr);
    // Emptied first, so that the new scene's `onEnter` can itself ask for another replacement.
    const Replacement replacement = *std::exchange(next_, {});
    fade_ = {std::exchange(scene_, replacement.scene), replacement.fadeSeconds, replacement.transition};
    const bool cut = replacement.fadeSeconds <= 0;
    // In a cut the old scene exits before the new one enters; in a fade it runs on until
    // `finishFade`.
    if (cut) retire(fade_->outgoing);
    scene_->onEnter();
    if (cut) finishFade();
}

void Director::finishFade() {
    retire(std::exchange(fade_, {})->outgoing);
    input_.setRoot(scene_);
    scene_->onEnterTransitionDidFinish();
}

}  // namespace engine
