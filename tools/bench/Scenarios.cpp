#include "bench/Scenarios.h"

#include "bench/Census.h"
#include "bench/Meter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "playtest/Commands.h"
#include "playtest/FightBot.h"

namespace zeko::bench {
namespace {

using playtest::Failure;
using playtest::Line;
using playtest::Session;

void report(std::string_view name, double value) {
    fmt::print("{}={:.{}f}\n", name, value, value < 1 ? 3 : value < 100 ? 2 : 0);
}

void require(std::string_view what, double value, double least) {
    if (!(value >= least)) throw Failure("the scene is too quiet: {} is {:.2f}, not {} or more", what, value, least);
}

/// Plays busy-fight.play up to its brawl, and answers that line.
Line playUpToBrawl(Session& session) {
    for (const Line& line : playtest::parseScript("include busy-fight.play", "bench")) {
        if (line.command == "brawl") return line;
        runLine(session, line);
    }
    throw Failure("busy-fight.play has no brawl");
}

/// The yardstick for frame times: a frame of one translucent picture, texel for pixel, over the whole screen.
class QuadFrame {
public:
    explicit QuadFrame(Session& session)
        : view_(session.getView()),
          texture_(makeRef<Texture>(Image(session.getOptions().size.width, session.getOptions().size.height, kHaze))) {
        (*this)();  // uploads the picture
    }

    void operator()() const {
        const Viewport viewport = Director::getInstance()->getViewport();
        Renderer& renderer = view_.getRenderer();
        renderer.beginFrame(viewport);
        renderer.drawQuad(*texture_, texture_->getTexels(), {{}, viewport.visibleSize}, {}, {});
        renderer.endFrame();
        view_.present();
        renderer.finish();
    }

private:
    static constexpr Color4 kHaze{200, 150, 100, 128};

    View& view_;
    RefPtr<Texture> texture_;
};

void reportBusyness(const Census& census, size_t frames) {
    const struct {
        std::string_view name;
        double value;
        double least;
    } counts[] = {{"busy_seconds", static_cast<double>(frames) * Session::kFrameSeconds, 30},
                  {"busy_foes", census.getFoes(), 8},
                  {"busy_bosses", census.getBosses(), 0.9},
                  {"busy_pets", census.getPets(), 0.9},
                  {"busy_skills", census.getSkills(), 0.2},
                  {"busy_drops", census.getDrops(), 1}};
    for (const auto& count : counts) report(count.name, count.value);
    for (const auto& count : counts) require(count.name, count.value, count.least);
}

void busyFight(Session& session) {
    constexpr size_t kFramesPerQuad = 10;
    const Line brawl = playUpToBrawl(session);
    const QuadFrame drawQuad(session);
    std::vector<FrameCost> quads;
    Census census;
    Meter meter(session, [&] {
        census.countFrame();
        // In between the game's frames, so that both suffer alike from whatever else the machine is doing. The game's
        // last frame may still be rasterised, which the next frame would have waited for as it handed itself over:
        // that wait is the next frame's, not the quad's.
        if (meter.getFrames().size() % kFramesPerQuad == 0) {
            meter.addToNextFrame(meter.timeDrawing([&session] { session.getView().getRenderer().finish(); }));
            quads.push_back(meter.timeDrawing(drawQuad));
        }
    });
    runLine(session, brawl);

    const std::vector<FrameCost>& frames = meter.getFrames();
    // The frame after a quad finds the rasteriser idle and pays for the whole of the frame before, as no frame in play
    // does, so it is left out of the spread. It stays in the means, where it costs a little more than it would in play.
    std::vector<FrameCost> undisturbed;
    for (size_t index = 0; index < frames.size(); ++index) {
        if (index == 0 || index % kFramesPerQuad != 0) undisturbed.push_back(frames[index]);
    }
    reportBusyness(census, frames.size());
    report("logic_ms", mean(frames, &FrameCost::logic) + mean(frames, &FrameCost::background));
    report("draw_calls", mean(frames, &FrameCost::drawCalls));
    report("overdraw", mean(frames, &FrameCost::overdraw));
    const auto reportFrameTime = [&](std::string_view suffix, const Figure& time) {
        report(fmt::format("frame_ms{}", suffix), mean(frames, time));
        report(fmt::format("quad_ms{}", suffix), mean(quads, time));
        report(fmt::format("frame_vs_quad{}", suffix), mean(frames, time) / mean(quads, time));
        report(fmt::format("p99_vs_median{}", suffix),
               percentile(undisturbed, time, 99) / percentile(undisturbed, time, 50));
    };
    reportFrameTime("", &FrameCost::elapsed);
    reportFrameTime("_cpu", &FrameCost::processorTime);
    report("submit_ms_cpu", mean(frames, &FrameCost::submitting));
    report("peak_mb", peakMegabytes());
}

template <int kFoes>
void crowd(Session& session) {
    playUpToBrawl(session);
    // They take a moment to gather.
    session.play(fmt::format("brawl {} 5", kFoes));
    Census census;
    const Meter meter(session, [&census] { census.countFrame(); });
    session.play(fmt::format("brawl {} 20", kFoes));
    require("the number of foes", census.getFoes(), kFoes * 0.75);
    report(fmt::format("logic_ms_{}_foes", kFoes), mean(meter.getFrames(), &FrameCost::logic));
}

void startEndGame(Session& session) {
    session.play("include saves/end-game.play\ninclude saves/world-map.play");
}

/// All the processor time from the world map to the running fight, but for the rasterising of the screens between.
void loading(Session& session) {
    startEndGame(session);
    double worst = 0;
    for (const int stage : {9, 29, 49}) {
        {
            const Meter meter(session);
            playtest::enterFight(session, GameModeNormal, stage);
            const auto work = [](const FrameCost& frame) { return frame.logic + frame.submitting + frame.background; };
            worst = std::max(worst, sum(meter.getFrames(), work));
        }
        playtest::leaveFight(session);
    }
    report("load_ms", worst);
}

/// Whole fights, won and saved, through all five sceneries in turn: the 5th and the 50th are of the same stage.
/// The growth scenario draws one frame in so many, to be quick.
constexpr int kGrowthDrawEvery = 300;

void growth(Session& session) {
    constexpr int kStages[] = {9, 19, 29, 39, 49};
    constexpr int kFirstMeasured = 5;
    constexpr int kLastMeasured = 50;
    // A picture stays packed until it is first drawn, so the heap is compared at the world map once a frame of it has
    // been drawn, as every frame is in play.
    constexpr float kUntilDrawn = (kGrowthDrawEvery + 1) * Session::kFrameSeconds;
    session.play("include saves/end-game.play\nsql update actordata set level = 200\ninclude saves/world-map.play");
    double before = 0;
    for (int fight = 1; fight <= kLastMeasured; ++fight) {
        playtest::enterFight(session, GameModeNormal, kStages[(fight - 1) % std::size(kStages)]);
        session.play("fight\nuntil GameEndDialog\nrun 2");
        playtest::leaveFight(session);
        session.run(kUntilDrawn);
        if (fight == kFirstMeasured) before = heapMegabytes();
    }
    report("growth_mb", heapMegabytes() - before);
    report("peak_mb_50_fights", peakMegabytes());
}

void reportScreen(Session& session, std::string_view name) {
    session.run(1);
    const Meter meter(session);
    session.run(2);
    report(fmt::format("{}_draw_calls", name), mean(meter.getFrames(), &FrameCost::drawCalls));
    report(fmt::format("{}_overdraw", name), mean(meter.getFrames(), &FrameCost::overdraw));
    report(fmt::format("{}_peak_mb", name), peakMegabytes());
}

void menus(Session& session) {
    startEndGame(session);
    reportScreen(session, "world_map");
    session.play("tap btActor\nuntil ActorMainScene");
    reportScreen(session, "hero_screen");
}

/// How often each chapter's scenery, with a hero, a pet and three foes over it, covers the screen.
void sceneries(Session& session) {
    const struct {
        std::string_view name;
        GameMode mode;
        int number;
    } kFights[] = {{"village", GameModeNormal, 5}, {"marsh", GameModeNormal, 15},   {"snow", GameModeNormal, 25},
                   {"desert", GameModeNormal, 35}, {"citadel", GameModeNormal, 45}, {"inferno", GameModeMoku, 0}};
    session.play(
        "include saves/mid-game.play\nsql update actordata set level = 20 where heroID < 2\n"
        "include saves/world-map.play");
    for (const auto& fight : kFights) {
        playtest::enterFight(session, fight.mode, fight.number);
        session.play("run 1\nskip");
        {
            const Meter meter(session);
            // A boss rush has no stage to brawl in: its boss and the foes that it calls stand for the three.
            session.play(fight.mode == GameModeMoku ? "fight-for 6" : "brawl 3 6");
            report(fmt::format("{}_overdraw", fight.name), mean(meter.getFrames(), &FrameCost::overdraw));
            report(fmt::format("{}_overdraw_p99", fight.name), percentile(meter.getFrames(), &FrameCost::overdraw, 99));
        }
        playtest::leaveFight(session);
    }
}

constexpr Scenario kScenarios[] = {
    {"fight", 1, busyFight},     {"8-foes", 0, crowd<8>},     {"32-foes", 0, crowd<32>},
    {"128-foes", 0, crowd<128>}, {"load", 1, loading},        {"growth", kGrowthDrawEvery, growth},
    {"menus", 6, menus},         {"sceneries", 1, sceneries},
};

}  // namespace

std::span<const Scenario> scenarios() {
    return kScenarios;
}

}  // namespace zeko::bench
