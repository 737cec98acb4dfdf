/*
 * Builds the stage map from a TMX file. A file is read, parsed and, if its objects are wanted,
 * checked before any node is made, so the builders below can rely on what isPlayable has
 * established. The groups are then walked in file order: each becomes a layer, and its objects are
 * sorted into pictures, obstacles, solid rectangles, lines and named points. An object with a
 * positive moveDis also gets a mover, which CheckUpdate ticks later together with the clouds.
 * Rectangles, lines and points live only in the lists here, not among the layer's children.
 */
#include "fight/map/KZObjectTMXLayer.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "fight/map/KZMapCloud.h"
#include "foes/ObstacleArmature.h"

namespace zeko {

namespace {

/// Tiles stand behind every actor, and lower tiles in front of higher ones.
constexpr float kTileZOrder = -9999;

// A missing or non-numeric gid reads as 0, so such an object is a shape or a point and not a
// picture.
bool isTile(const TmxObject& object) {
    return object.attributes.integer("gid") != 0;
}

bool isCollisionLayer(const KZTMXLayer* layer) {
    return layer->getLayerName() == KZObjectTMXLayer::kCollisionLayer;
}

/// Logs the first reason why no fight can take place on the map.
bool isPlayable(const TmxDocument& document, const std::string& file) {
    // The size is a product of tile count and tile size, so one missing attribute is enough to
    // make it 0.
    if (document.size.width <= 0 || document.size.height <= 0) {
        logError("{}: the map has no size", file);
        return false;
    }
    for (const char* name : {KZObjectTMXLayer::kActorLayer, KZObjectTMXLayer::kAttrLayer,
                             KZObjectTMXLayer::kRoadBgLayer, KZObjectTMXLayer::kCollisionLayer}) {
        if (std::ranges::find(document.groups, name, &TmxGroup::name) == document.groups.end()) {
            logError("{}: the map has no object group \"{}\"", file, name);
            return false;
        }
    }
    for (const TmxGroup& group : document.groups) {
        for (const TmxObject& object : group.objects) {
            // The gid has to match a tileset's firstgid exactly, as text: with tilesets that begin
            // at 1 and 9, an object with gid 5 is refused. addTile looks the same text up with
            // at() and depends on this check.
            const std::string& gid = object.attributes.text("gid");
            if (isTile(object) && !document.tilesets.contains(gid)) {
                logError("{}: no tileset begins at gid {}, used in \"{}\"", file, gid, group.name());
                return false;
            }
        }
    }
    return true;
}

KZMapXJ* makeTrapPoint(Vec2 point, const TmxTable& properties) {
    auto* trap = KZMapXJ::create();
    trap->setStartPoint(point);
    trap->setAttackTime(properties.number("attackTime"));
    trap->setActorType(properties.integer("type"));
    // An absent hurtPercent keeps the default of KZMapXJ, which is 5. The other properties are set
    // regardless, so an absent one becomes 0.
    if (properties.has("hurtPercent")) trap->setHurtPercent(properties.integer("hurtPercent"));
    trap->setHurtValue(properties.integer("hurtValue"));
    return trap;
}

KZMapNpc* makeVillagerPoint(Vec2 point, const TmxTable& properties) {
    auto* villager = KZMapNpc::create();
    villager->setStartPoint(point);
    villager->setNpcType(properties.integer("id"));
    villager->setNpcDir(properties.integer("dir"));
    villager->setMsgStart(properties.text("msgStart"));
    villager->setMsgEnd(properties.text("msgEnd"));
    return villager;
}

KZMapConvey* makePortalPoint(Vec2 point, const TmxTable& properties) {
    auto* portal = KZMapConvey::create();
    portal->setStartPoint(point);
    portal->setConveyID(properties.integer("conveyID"));
    return portal;
}

}  // namespace

// The header only forward-declares KZMapCloud, so the code that may destroy the elements of
// CloudVector_ is kept here, where the type is complete.
KZObjectTMXLayer::KZObjectTMXLayer() = default;
KZObjectTMXLayer::~KZObjectTMXLayer() = default;

KZObjectTMXLayer* KZObjectTMXLayer::create() {
    return make<KZObjectTMXLayer>();
}

KZObjectTMXLayer* KZObjectTMXLayer::create(int stageID, const std::string& tmxFile, bool withObjects,
                                           FightScene* scene) {
    const auto xml = Files::read(tmxFile);
    if (!xml) return nullptr;
    auto document = TmxDocument::parse(*xml, tmxFile);
    // A read without objects skips the check, so such a map may lack any of the four layers or
    // have a size of 0.
    if (!document || (withObjects && !isPlayable(*document, tmxFile))) return nullptr;

    auto* map = create();
    // All of these are set before initXml runs: it walks document_, and addTile takes the
    // pictures' folder from TmxFile_.
    map->TmxFile_ = tmxFile;
    map->StageID_ = stageID;
    map->document_ = std::move(*document);
    map->initXml(withObjects, scene);
    return map;
}

KZTMXLayer* KZObjectTMXLayer::getChildByName(std::string_view name) const {
    for (const auto& child : getChildren()) {
        auto* layer = dynamic_cast<KZTMXLayer*>(child.get());
        if (layer && layer->getLayerName() == name) return layer;
    }
    return nullptr;
}

void KZObjectTMXLayer::CheckUpdate(FightScene* scene, float dt) {
    for (const auto& tile : MoveTileVector_) tile->CheckMoveUpdate(scene, dt);
    for (const auto& cloud : CloudVector_) cloud->check(this, dt);
}

void KZObjectTMXLayer::initXml(bool withObjects, FightScene* scene) {
    // Set before the loop, since the number of clouds and their random places are worked out from
    // it.
    MapSize_ = document_.size;
    for (const TmxGroup& group : document_.groups) {
        // Filled even when no objects are wanted. If two groups share a name, the later one stays
        // in this table, while getChildByName returns the layer of the earlier one.
        ImgObjectGroupValueMaps_[group.name()] = group;
        if (!withObjects) continue;
        KZTMXLayer* layer = addLayer(group);
        // Clouds go in before the objects, so the tags of the layer's tiles start after them: with
        // 5 clouds, the first tile has tag 5.
        addClouds(layer);
        for (const TmxObject& object : group.objects) addObject(object, layer, scene);
    }
}

KZTMXLayer* KZObjectTMXLayer::addLayer(const TmxGroup& group) {
    auto* layer = KZTMXLayer::create();
    layer->setTag(getChildrenCount());
    layer->setAnchorPoint({0, 0});
    layer->setName(group.name());
    layer->setLayerName(group.name());
    // scrollSpeedX decides for both: without it, both speeds stay at 1 even if scrollSpeedY is
    // given; with it, an absent scrollSpeedY becomes 0.
    if (group.properties.has("scrollSpeedX")) {
        layer->setScrollSpeedX(group.properties.number("scrollSpeedX"));
        layer->setScrollSpeedY(group.properties.number("scrollSpeedY"));
    }
    addChild(layer);
    return layer;
}

void KZObjectTMXLayer::addClouds(KZTMXLayer* layer) {
    const bool isInFront = layer->getLayerName() == kFgLayer;
    if (!isInFront && layer->getLayerName() != kRoadBgLayer) return;
    const float span = isInFront ? KZMapCloud::kForegroundSpan : KZMapCloud::kSpan;
    // A map 2000 wide gets 5 clouds on the road background and 4 in front; one narrower than the
    // span gets none.
    for (int count = static_cast<int>(MapSize_.width / span); count > 0; --count) {
        auto* cloud = KZMapCloud::create();
        cloud->initCloud(this, span);
        layer->addChild(cloud);
        CloudVector_.emplace_back(cloud);
        if (isInFront) cloud->setOpacity(KZMapCloud::kForegroundOpacity);
    }
}

// A picture on the collision layer becomes an obstacle and adds no solid rectangle. Polylines and
// the name are looked at in either case, so one object can yield several things.
void KZObjectTMXLayer::addObject(const TmxObject& object, KZTMXLayer* layer, FightScene* scene) {
    if (isTile(object)) {
        addTile(object, layer, scene);
    } else if (isCollisionLayer(layer)) {
        addCollisionRect(object);
    }
    addLines(object, layer);
    addNamedPoint(object);
}

void KZObjectTMXLayer::addTile(const TmxObject& object, KZTMXLayer* layer, FightScene* scene) {
    const TmxTable& tileset = document_.tilesets.at(object.attributes.text("gid"));
    // For "maps/a/b.tmx" this is "maps/a/". Without a slash, rfind gives npos, which wraps to 0
    // when 1 is added, so the folder is empty.
    const std::string folder = TmxFile_.substr(0, TmxFile_.rfind('/') + 1);
    const std::string picture = folder + tileset.text("source");

    Node* tile = nullptr;
    if (isCollisionLayer(layer)) {
        auto* obstacle = ObstacleArmature::createObstacle(picture, object.properties.integer("hp"));
        obstacle->setFightScene(scene);
        tile = obstacle;
    } else {
        tile = Sprite::create(picture);
        // Only plain pictures get a mover here; moveDis on an obstacle has no effect.
        addMoveTileIfMoving(object, tile);
    }
    // TMX places a picture object by its lower left corner, which matches the anchor set below; a
    // rectangle is placed by its top left corner instead.
    tile->setPosition(object.position());
    tile->setContentSize(Size(tileset.integer("tilewidth"), tileset.integer("tileheight")));
    tile->setAnchorPoint({0, 0});
    // A tile at y 300 gets -10299 and one at y 500 gets -10499, so the lower one is drawn in
    // front.
    tile->setLocalZOrder(static_cast<int>(kTileZOrder - object.position().y));
    tile->setTag(layer->getChildrenCount());
    layer->addChild(tile);
}

void KZObjectTMXLayer::addCollisionRect(const TmxObject& object) {
    const Size size = object.size();
    // Only an object with neither width nor height is skipped; one with a single extent is kept as
    // a flat rectangle.
    if (size.width <= 0 && size.height <= 0) return;
    const Vec2 topLeft = object.position();
    auto* solid = KZMapRect::create();
    // The object's y is its top edge and Rect starts at the bottom: a top of 500 and a height of
    // 80 give an origin y of 420.
    solid->setCollisionRect(Rect(topLeft.x, topLeft.y - size.height, size.width, size.height));
    CollisionRectVector_.emplace_back(solid);
    addMoveTileIfMoving(object, solid);
}

void KZObjectTMXLayer::addLines(const TmxObject& object, const KZTMXLayer* layer) {
    auto& lines = isCollisionLayer(layer) ? CollisionLineVector_ : LinePointVector_;
    for (const std::vector<Vec2>& points : object.polylines) {
        // Four points make three lines; a polyline with fewer than two points makes none.
        for (size_t end = 1; end < points.size(); ++end) {
            auto* line = KZMapLine::create(points[end - 1], points[end]);
            lines.emplace_back(line);
            // The same object goes into both lists, so a moving floor also moves as a place for
            // enemies to appear. Lines of the collision layer may qualify too.
            if (line->isEnemyCreateLine()) EnemyCreateLineVector_.emplace_back(line);
            // Every segment has a mover of its own with equal settings, which keeps the pieces of
            // a polyline together as they travel.
            addMoveTileIfMoving(object, line);
        }
    }
}

void KZObjectTMXLayer::addNamedPoint(const TmxObject& object) {
    const std::string& name = object.attributes.text("name");
    // An object without a size yields its own position, because both offsets are 0.
    const Vec2 lowerRight = object.position() + Vec2(object.size().width, -object.size().height);
    // A repeated startPoint or endPoint replaces the earlier one, whereas traps, villagers and
    // portals add up.
    if (name == "startPoint") {
        StartPoint_ = lowerRight;
    } else if (name == "endPoint") {
        EndPoint_ = lowerRight;
    } else if (name == "XJ") {
        XJVector_.emplace_back(makeTrapPoint(lowerRight, object.properties));
    } else if (name == "NPC") {
        NPCVector_.emplace_back(makeVillagerPoint(lowerRight, object.properties));
    } else if (name == "conveyPoint") {
        MapConveyVector_.emplace_back(makePortalPoint(lowerRight, object.properties));
    }
}

void KZObjectTMXLayer::addMoveTileIfMoving(const TmxObject& object, Node* node) {
    // Read as a whole number, so an absent moveDis and one of 0.5 both mean that the object stands
    // still.
    if (object.properties.integer("moveDis") <= 0) return;
    auto* mover = KZMapMoveTile::create();
    mover->setMoveNode(node);
    mover->setMoveDis(object.properties.number("moveDis"));
    // An absent dir reads as 0, which is Left.
    mover->setMoveDir(object.properties.integer("dir"));
    mover->setMoveSpan(object.properties.number("moveSpan"));
    MoveTileVector_.emplace_back(mover);
}

}  // namespace zeko
