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

namespace engine {
namespace {

constexpr float kMinFrameSeconds = 1e-4f;

void retire(const RefPtr<Scene>& scene) {
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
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
        const float elapsed = Seconds(now - std::exchange(last, now)).count();
        if (!framesStopped_) {
            step(elapsed);
            view_->present();
        }
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Steady::duration>(Seconds(frameInterval_)));
    }
}

void Director::step(float dt) {
    dt = std::clamp(dt, kMinFrameSeconds, kMaxFrameSeconds);
    Clock::advance(dt);
    if (fade_ && (fade_->elapsed += dt) >= fade_->seconds) finishFade();
    if (next_ && !fade_) beginReplacement();
    NodeActivity::advanceAll(dt);
    Scheduler::runPosted();
    draw();
    Ref::drainAutoreleasePool();
}

void Director::draw() {
    static NullRenderer nowhere;
    Renderer& renderer = view_ && drawingEnabled_ ? view_->getRenderer() : nowhere;
    renderer.beginFrame(getViewport());
    // From -1 as a fade begins, through 0 when the screen is black, to 1.
    const float phase = fade_ ? 2 * fade_->elapsed / fade_->seconds - 1 : 1;
    if (Scene* shown = phase < 0 ? fade_->outgoing.get() : scene_.get()) shown->visit(renderer, {});
    if (fade_) {
        renderer.setGlobalZ(std::numeric_limits<float>::max());
        renderer.fillRect({{}, visibleSize_}, {}, {colors::kBlack, static_cast<uint8_t>(255 * (1 - std::abs(phase)))});
    }
    renderer.endFrame();
}

void Director::shutdown() {
    input_.setRoot(nullptr);
    if (fade_) retire(std::exchange(fade_, {})->outgoing);
    retire(std::exchange(scene_, {}));
    if (next_) retire(std::exchange(next_, {})->scene);
    Worker::waitForAll();
    Scheduler::discardPosted();
    NodeActivity::advanceAll(0);  // lets go of what the stopped actions had captured
    Ref::drainAutoreleasePool();
    if (application_) std::exchange(application_, nullptr)->onShutdown();
    view_ = nullptr;
}

void Director::enterBackground() {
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
    visibleSize_ = policy == ResolutionPolicy::FixedWidth
                       ? Size(design.width, std::ceil(design.width * frame.height / frame.width))
                       : Size(std::ceil(design.height * frame.width / frame.height), design.height);
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!scene) return logError("there is no scene to change to");
    if (next_ && next_->scene != scene) retire(next_->scene);
    next_ = {scene, fadeSeconds};
}

void Director::beginReplacement() {
    input_.setRoot(nullptr);
    const Replacement replacement = *std::exchange(next_, {});
    fade_ = {std::exchange(scene_, replacement.scene), replacement.fadeSeconds};
    const bool cut = replacement.fadeSeconds <= 0;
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
