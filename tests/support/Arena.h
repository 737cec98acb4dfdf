#pragma once

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "app/SpineDataCache.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/ArmatureDataManager.h"
#include "fight/FightScene.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "support/GameData.h"

namespace zeko {

using enum ActorBase::ActorStatusEnum;

/// A running fight without waves or scripts, on one flat floor that a test may replace. The warrior stands on it,
/// facing right, with round numbers for attributes and nothing left to chance.
class Arena : public testing::Test {
protected:
    static constexpr float kWidth = 4000;
    static constexpr float kHeight = 2000;
    static constexpr float kGround = 100;
    static constexpr Vec2 kStart{300, kGround + 50};
    static constexpr float kTick = FightScene::kTickInterval;
    static constexpr const char* kMapFile = "map/Normal-1-1.tmx";

    void SetUp() override {
        Random::seedAll(1);
        ArmatureDataManager::getInstance()->removeAll();
        borrowBuiltContent();
        writeMap();
        CommonUtil::LoadTextValue();
        loadSkeleton("actor/hero/ZEKO-Hero0/", "heroOne");
        loadSkeleton("actor/hero/ZEKO-Hero1/", "heroTwo");
        startFight();
    }

    void TearDown() override {
        Director::getInstance()->replaceScene(make<Scene>());
        run(2 * kTick);
    }

    /// `objects` are TMX objects for the attribute layer; their y counts down from kHeight.
    void writeMap(const std::string& objects = {}, const char* file = kMapFile) {
        installMap(fmt::format(R"(<map width="{0}" height="{1}" tilewidth="1" tileheight="1">
            <objectgroup name="roadBgLayer"><object x="0" y="{2}"><polyline points="0,0 {0},0"/></object></objectgroup>
            <objectgroup name="collisionLayer"/>
            <objectgroup name="attrLayer"><object name="startPoint" x="{3}" y="{4}"/>{5}</objectgroup>
            <objectgroup name="actorLayer"/>
        </map>)",
                               kWidth, kHeight, kHeight - kGround, kStart.x, kHeight - kStart.y, objects),
                   file);
    }

    /// `startFight` plays the stage's second map, the last one unless a third is written.
    void installMap(const std::string& tmx, const char* file = kMapFile) {
        resources_.write(file, tmx);
        // The files look up whether a map exists only once.
        Files::setResourceFolder(resources_.path());
    }

    /// Call it again after changing the map, the save or the settings.
    void startFight(int heroIndex = kHeroOne) {
        UserDefault::getInstance()->setBool("isUnLockHeroTwo", true);
        UserDefault::getInstance()->setInt("nowSelHeroID", heroIndex);
        scene = FightScene::createScene(GameModeNormal, 1, 1, 0);
        scene->setIsCanControl(false);
        scene->setAutoUseDrugPercent(0);
        Director::getInstance()->replaceScene(scene);

        hero = scene->getHero();
        hero->setTempHPValue(1000);
        hero->storeHPValue(1000);
        hero->setMoveSpanValue(320);
        hero->setAttackValue(100);
        hero->setPDefenseValue(50);
        hero->setSDefenseValue(50);
        hero->setHitValue(0);
        hero->setMissValue(0);
        dropHeroAt(map().getStartPoint().x, map().getStartPoint().y);
    }

    KZObjectTMXLayer& map() { return *scene->getMapLayer(); }

    void setLines(const std::vector<std::pair<Vec2, Vec2>>& segments) {
        KZObjectTMXLayer::List<KZMapLine> lines;
        for (const auto& [from, to] : segments) lines.emplace_back(KZMapLine::create(from, to));
        // Actors remember the line that they last stood on.
        for (const auto& line : map().getLinePointVector()) formerLines_.push_back(line);
        map().setLinePointVector(lines);
    }

    void dropHeroAt(float x, float y = kStart.y) {
        hero->place({x, y});
        hero->setIsLineIntersect(false);
        hero->setStatus(StatusLand);
        ASSERT_TRUE(runUntil([&] { return hero->isIn(StatusWaiting); }));
    }

    /// A bodiless foe with 1000 HP that stands still and does nothing.
    ActorBase* addFoe(float x, ActorKind kind = ActorKind::Enemy) {
        auto* foe = make<ActorBase>(kind);
        foe->setFightScene(scene);
        foe->setActorType(2);  // a kind without a special effect
        foe->setActorSize({60, 100});
        foe->setCollisionAnchorPoint({0.5f, 0});
        foe->setTempHPValue(1000);
        foe->setHPValue(1000);
        foe->setPosition({x, kGround});
        foe->setIsLineIntersect(true);
        foe->setStatus(StatusWaiting);
        scene->getActorLayer()->addChild(foe);
        return foe;
    }

    /// Replaces an armature by an invisible one with these animations, so that a test does not hang on an artist's
    /// timing.
    void standInFor(const std::string& armature,
                    const std::string& animations = R"({"name": "play", "duration": 0.2})") {
        resources_.write("stand-ins/" + armature + ".atlas", "../ui/imgUI_actorBottomShadow.png");
        resources_.write(
            "stand-ins/" + armature + ".ExportJson",
            R"({"bounds": [0, 0, 1, 1], "bones": [{"name": "root"}], "slots": [], "skins": {}, "animations": [)" +
                animations + "]}");
        ArmatureDataManager::getInstance()->addArmatureFileInfo("stand-ins/" + armature + ".ExportJson");
    }

    static void run(float seconds, float dt = kTick) {
        for (long ticks = std::lround(seconds / dt); ticks > 0; --ticks) Director::getInstance()->step(dt);
    }

    static bool runUntil(const std::function<bool()>& done, float seconds = 10) {
        for (long ticks = std::lround(seconds / kTick); ticks > 0 && !done(); --ticks) run(kTick);
        return done();
    }

    template <class T>
    static std::vector<T*> childrenOf(const Node* parent) {
        std::vector<T*> found;
        for (Node* child : parent->getChildren()) {
            if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
        }
        return found;
    }

    GameData data;
    RefPtr<FightScene> scene;
    HeroArmature* hero = nullptr;

private:
    /// Everything that has been built except the maps themselves.
    void borrowBuiltContent() {
        namespace fs = std::filesystem;
        const fs::path built = fs::absolute("build/res");
        for (const fs::path folder : {"", "map"}) {
            fs::create_directories(resources_.path() / folder);
            std::error_code absent;
            for (const fs::path& entry : fs::directory_iterator(built / folder, absent)) {
                if (entry.filename() == "map" || entry.extension() == ".tmx") continue;
                fs::create_symlink(entry, resources_.path() / folder / entry.filename());
            }
        }
        Files::setResourceFolder(resources_.path());
    }

    static void loadSkeleton(const std::string& folder, const std::string& name) {
        bool loaded = false;
        SpineDataCache::getInstance()->addSkeletonDataAsync(folder + name + ".json", folder + name + ".atlas", name,
                                                            [&] { loaded = true; });
        Worker::waitForAll();
        ASSERT_TRUE(runUntil([&] { return loaded; }));
    }

    KZObjectTMXLayer::List<KZMapLine> formerLines_;
    TempDir resources_;
};

}  // namespace zeko
