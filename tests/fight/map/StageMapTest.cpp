/*
 * Reads small TMX maps written on the spot and checks what KZObjectTMXLayer makes of them: layers
 * and tiles, floor lines, solids, named points and clouds. mapOf() and read() wrap the text under
 * test in a valid map, and readText() saves and loads it. The map is 320 high and its y is flipped
 * on loading, so an object at y with height h has its lower edge at 320 - y - h. Movement is
 * stepped by hand through CheckUpdate() and check().
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "fight/map/KZMapCloud.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "foes/ObstacleArmature.h"
#include "support/TempDir.h"

namespace zeko {
namespace {

// A map read with its objects must have these groups; without attrLayer, for one, the load fails.
constexpr auto kRequiredGroups = R"(<objectgroup name="actorLayer"/><objectgroup name="attrLayer"/>
    <objectgroup name="roadBgLayer"/><objectgroup name="collisionLayer"/>)";

/// Maps of 1600 x 320 with one tileset, read beside the built pictures.
class StageMap : public testing::Test {
protected:
    void SetUp() override {
        // The link targets must be absolute, as a relative one would be resolved from the link's
        // own folder. The path starts at the working directory, so the tests need build/res
        // beneath it.
        const std::filesystem::path built = std::filesystem::absolute("build/res");
        const std::filesystem::path own = folder_.path();
        std::filesystem::create_directory(own / "map");
        // The map folder is a real one that holds links, so map/test.tmx is written to the
        // temporary folder and not among the built files.
        for (const char* name : {"index.json", "map/village", "map/imgMapCloud0.png", "map/imgMapCloud0.plist"})
            std::filesystem::create_symlink(built / name, own / name);
        Files::setResourceFolder(folder_.path());
    }

    KZObjectTMXLayer* readText(const std::string& text, bool withObjects = true) {
        folder_.write("map/test.tmx", text);
        return KZObjectTMXLayer::create(7, "map/test.tmx", withObjects, nullptr);
    }

    // The tileset's ids start at 3, so gid 3 is its first tile. The image's tilewidth of 1 must
    // not replace the tileset's own 90, which WithoutObjectsOnlyTheTablesAreFilled checks.
    static std::string mapOf(const std::string& groups) {
        return fmt::format(R"(<map version="1.0" width="50" height="10" tilewidth="32" tileheight="32">
            <tileset firstgid="3" tilewidth="90" tileheight="70"><image source="village/block.png" tilewidth="1"/></tileset>
            {}</map>)",
                           groups);
    }

    /// A map whose first group has that name and content.
    KZObjectTMXLayer* read(const std::string& group, const std::string& content) {
        // The required groups come last, so the tested group is the first layer and actorLayer the
        // second, unless the tested one bears a required name itself.
        return readText(
            mapOf(fmt::format(R"(<objectgroup name="{}">{}</objectgroup>{})", group, content, kRequiredGroups)));
    }

    // A list and not a map, so that a test can give one name twice and in a fixed order.
    static std::string properties(std::initializer_list<std::pair<const char*, const char*>> entries) {
        std::string text;
        for (const auto& [name, value] : entries)
            text += fmt::format(R"(<property name="{}" value="{}"/>)", name, value);
        return "<properties>" + text + "</properties>";
    }

    ErrorRecorder errors;

private:
    TempDir folder_;
};

TEST_F(StageMap, ABadFileIsNamedAndGivesNoMap) {
    // Pairs a map with a word that the complaint must hold. 2147483651 is 3 with the top bit set,
    // which TMX uses for a mirrored tile, so a flipped gid fails the load too.
    const std::pair<std::string, const char*> cases[] = {
        {"", "well-formed"},
        {R"(<map width="1"><objectgroup></map>)", "well-formed"},
        {fmt::format("<map>{}</map>", kRequiredGroups), "no size"},
        {mapOf(R"(<objectgroup name="actorLayer"/>)"), "attrLayer"},
        // Another element ends the run of groups.
        {mapOf(fmt::format(R"(<objectgroup name="sky"/><layer/>{})", kRequiredGroups)), "actorLayer"},
        {mapOf(fmt::format(R"(<objectgroup name="a"><object gid="2147483651"/></objectgroup>{})", kRequiredGroups)),
         "gid"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_EQ(readText(text), nullptr) << text;
        EXPECT_TRUE(errors.contains("map/test.tmx") && errors.contains(complaint)) << text;
        // Emptied after each case, or an earlier complaint could satisfy the next one.
        errors.take();
    }
    EXPECT_EQ(KZObjectTMXLayer::create(0, "map/absent.tmx", true, nullptr), nullptr);
    EXPECT_TRUE(errors.contains("absent.tmx"));
}

// With withObjects off the map needs none of the required groups and gets no layers. Of the two
// groups named a, the later one's object is found, and its y of 100 is kept as the text 220,
// already flipped.
TEST_F(StageMap, WithoutObjectsOnlyTheTablesAreFilled) {
    const auto* map =
        readText(mapOf(R"(<objectgroup name="a"/><objectgroup name="a"><object y="100"/></objectgroup>)"), false);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getMapSize(), Size(1600, 320));
    EXPECT_EQ(map->getChildrenCount(), 0);
    EXPECT_FALSE(map->getMapAttributes().has("version"));
    EXPECT_EQ(map->getTilesetValueMaps().at("3").integer("tilewidth"), 90);
    EXPECT_EQ(map->getImgObjectGroupValueMaps().at("a").objects.at(0).attributes.text("y"), "220");
}

TEST_F(StageMap, LayersKeepTheirOrderAndTilesStandByHeight) {
    // The missing scrollSpeedY reads as 0 here, whereas actorLayer, which gives neither speed,
    // gets 1 both ways.
    const auto* map = read("far", properties({{"scrollSpeedX", "0.5"}}) + R"(<object gid="3" x="10" y="99.5"/>)");
    const KZTMXLayer* far = map->getChildByName("far");
    const KZTMXLayer* actors = map->getChildByName("actorLayer");
    EXPECT_EQ(Vec2(far->getScrollSpeedX(), far->getScrollSpeedY()), Vec2(0.5f, 0));
    EXPECT_EQ(Vec2(actors->getScrollSpeedX(), actors->getScrollSpeedY()), Vec2(1, 1));
    EXPECT_EQ(actors->getTag(), 1);

    const auto* tile = far->getChildByTag<Sprite>(0);
    ASSERT_TRUE(tile);
    // The y of a tile object is its lower edge: 320 - 99.5 = 220.5.
    EXPECT_EQ(tile->getBoundingBox(), Rect(10, 220.5f, 90, 70));
    EXPECT_EQ(tile->getLocalZOrder(), -10219);
    EXPECT_TRUE(errors.empty());
}

TEST_F(StageMap, PolylinesBecomeFloorsOrCeilings) {
    const std::string object =
        R"(<object x="10" y="20"><polyline points="0,0 253,0 353,-50"/><polyline points="5,5"/></object>)";
    const auto* map = read("ground", object);
    // The first polyline starts at 10, 320 - 20 = 300. Its three points give two segments, and -50
    // leads up to 350. The second polyline has a single point and so gives none.
    const auto& floors = map->getLinePointVector();
    ASSERT_EQ(floors.size(), 2u);
    EXPECT_EQ(floors[1]->getPointOne(), Vec2(263, 300));
    EXPECT_EQ(floors[1]->getPointTwo(), Vec2(363, 350));
    // The level segment is 253 long and can spawn enemies; the sloping one, about 112 long, can't.
    ASSERT_EQ(map->getEnemyCreateLineVector().size(), 1u);
    EXPECT_EQ(map->getEnemyCreateLineVector()[0].get(), floors[0].get());

    map = read("collisionLayer", object);
    EXPECT_TRUE(map->getLinePointVector().empty());
    EXPECT_EQ(map->getCollisionLineVector().size(), 2u);
    EXPECT_TRUE(map->getCollisionRectVector().empty());
}

// The last case runs leftwards within a hair of level: it stays level instead of folding to 89.
TEST(MapLine, TheAngleIsFoldedByTheWayItWasDrawn) {
    // A level line of 252 is too short to spawn on. From 310, 0 to 0, 300 the true angle is
    // 135.94, and the expected 45 is its whole degrees less 90.
    const struct {
        Vec2 from, to;
        float angle;
        bool isSpawnLine;
    } cases[] = {
        {{0, 0}, {252, 0}, 0, false},
        {{300, 0}, {0, 0}, 0, true},
        {{0, 0}, {400, 200}, 26.565f, true},
        {{0, 300}, {300, 0}, 135, true},
        {{310, 0}, {0, 300}, 45, false},
        {{0, 0}, {0, 300}, 90, false},
        {{0, 0}, {100, 370}, 74.876f, true},
        {{0, 0}, {100, 375}, 75.069f, false},
        // Turned into degrees by the fight's own factor, this one comes out at 75 exactly and is too steep.
        {{0, 0}, {100, 373.204926f}, 75, false},
        {{300, 0}, {0, 3e-5f}, 0, true},
    };
    for (const auto& [from, to, angle, isSpawnLine] : cases) {
        const auto* line = KZMapLine::create(from, to);
        EXPECT_NEAR(line->getAngle(), angle, 0.001) << to.x << "," << to.y;
        EXPECT_EQ(line->isEnemyCreateLine(), isSpawnLine) << to.x << "," << to.y;
    }
}

TEST_F(StageMap, NamedObjectsCountAtTheirLowerRightCorner) {
    const auto* map = read(
        "points",
        R"(<object name="startPoint" x="100" y="200" width="40" height="60"/><object name="endPoint" x="9" y="20"/>)"
        R"(<object name="XJ"/><object name="XJ">)" +
            properties({{"type", "2"}, {"attackTime", "4.5"}, {"hurtPercent", "0"}, {"hurtValue", "7.9"}}) +
            R"(</object><object name="NPC">)" + properties({{"dir", "1"}, {"msgEnd", "a &amp; b"}, {"dir", "0"}}) +
            R"(</object><object name="conveyPoint">)" + properties({{"conveyID", "3"}}) + "</object>");
    // 100 + 40 = 140 and 320 - 200 - 60 = 60. An object without a size counts at its own position.
    EXPECT_EQ(map->getStartPoint(), Vec2(140, 60));
    EXPECT_EQ(map->getEndPoint(), Vec2(9, 300));
    const auto trap = [&](size_t index) {
        const auto& point = *map->getXJVector().at(index);
        return std::tuple(point.getActorType(), point.getAttackTime(), point.getHurtPercent(), point.getHurtValue());
    };
    // An absent hurtPercent counts as 5 while a written 0 stays 0, and a hurtValue of 7.9 is cut
    // to 7.
    EXPECT_EQ(trap(0), std::tuple(0, 0.0f, 5, 0));
    EXPECT_EQ(trap(1), std::tuple(2, 4.5f, 0, 7));
    // dir is given twice, and the first value wins.
    EXPECT_EQ(map->getNPCVector().at(0)->getNpcDir(), 1);
    EXPECT_EQ(map->getNPCVector().at(0)->getMsgEnd(), "a & b");
    EXPECT_EQ(map->getMapConveyVector().at(0)->getConveyID(), 3);
}

TEST_F(StageMap, ABlockNeverMovesAndStandsOnlyWhileItHasHp) {
    const auto* map =
        read("collisionLayer", R"(<object gid="3" x="64" y="100">)" + properties({{"hp", "1"}, {"moveDis", "100"}}) +
                                   R"(</object><object gid="3" y="100"/>)");
    EXPECT_TRUE(map->getMoveTileVector().empty());
    const KZTMXLayer* layer = map->getChildByName("collisionLayer");
    // The blocks are tagged 0 and 1 in file order. The second has no hp property, so its status
    // check takes it off the layer, while the first stays.
    for (const int tag : {0, 1}) layer->getChildByTag<ObstacleArmature>(tag)->checkStatus(nullptr);
    ASSERT_EQ(layer->getChildrenCount(), 1);
    EXPECT_EQ(layer->getChildren()[0]->getBoundingBox(), Rect(64, 220, 90, 70));
}

TEST_F(StageMap, AMovingSolidOvershootsItsLegAndSwingsBack) {
    const auto solid = [](const char* distance, const char* direction) {
        return R"(<object x="64" y="100" width="96" height="40">)" +
               properties({{"moveDis", distance}, {"dir", direction}, {"moveSpan", "2"}}) + "</object>";
    };
    auto* map = read("collisionLayer", solid("5", "2") + solid("5", "7") + solid("0.5", "1"));
    const auto corner = [&](size_t index) {
        return map->getCollisionRectVector().at(index)->getCollisionRect().origin;
    };
    // A step is 2 points per hundredth of a second, so a leg of 5 is overshot to 6 before the
    // solid turns, and it turns again at 0. A distance of 0.5 moves nothing.
    for (const int away : {2, 4, 6, 4, 2, 0, 2}) {
        map->CheckUpdate(nullptr, 0.01f);
        EXPECT_EQ(corner(0), Vec2(64, 180 + away));
        EXPECT_EQ(corner(1), Vec2(64 - away, 180));
        EXPECT_EQ(corner(2), Vec2(64, 180));
    }
    map->CheckUpdate(nullptr, 0.02f);
    EXPECT_EQ(corner(0), Vec2(64, 186));
}

TEST_F(StageMap, CloudsDriftOffTheLeftAndComeBackOnTheRight) {
    auto* map = read("fgLayer", "");
    ASSERT_EQ(map->getCloudVector().size(), 3u + 4u);
    KZMapCloud* cloud = map->getCloudVector().front().get();
    EXPECT_EQ(cloud->getOpacity(), 20);
    EXPECT_GE(map->getCloudVector().back()->getOpacity(), 100);

    for (int round = 0; round < 20; ++round) {
        // The step of 0.01 s must not wrap the cloud and the one of 0.03 s must, which works for
        // drift speeds above 0.375 and up to 1.5.
        const float edge = -50 - cloud->getContentSize().width;
        cloud->setPositionX(edge + 1.5f);
        cloud->check(map, 0.01f);
        EXPECT_LT(cloud->getPositionX(), edge + 1.5f);
        cloud->check(map, 0.03f);
        EXPECT_EQ(cloud->getPositionX(), 1600);
        EXPECT_LE(cloud->getOpacity(), 120);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(StageMap, ACloudWrapsOnlyOnceItsRightEdgeIsPastFiftyPointsOffTheMap) {
    auto* map = read("roadBgLayer", "");
    KZMapCloud* cloud = map->getCloudVector().front().get();
    const float width = cloud->getContentSize().width;
    cloud->setDriftSpeed(1);
    cloud->setPositionX(-49 - width);
    cloud->check(map, 0.01f);
    // Right on the limit it stays; one more point to the left sends it to 1600, the map's width.
    EXPECT_EQ(cloud->getPositionX(), -50 - width);
    cloud->check(map, 0.01f);
    EXPECT_EQ(cloud->getPositionX(), 1600);
}

}  // namespace
}  // namespace zeko
