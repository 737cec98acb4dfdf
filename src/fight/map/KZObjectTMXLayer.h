#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Prelude.h"
#include "engine/scene/Scene.h"
#include "fight/map/KZMapConvey.h"
#include "fight/map/KZMapLine.h"
#include "fight/map/KZMapMoveTile.h"
#include "fight/map/KZMapNpc.h"
#include "fight/map/KZMapRect.h"
#include "fight/map/KZMapXJ.h"
#include "fight/map/KZTMXLayer.h"
#include "fight/map/TmxDocument.h"

namespace zeko {

class FightScene;
class KZMapCloud;

/// The stage map: one KZTMXLayer for each object group of a TMX file, and the things that actors stand on and
/// bump into. Positions are in points from the map's lower left corner.
class KZObjectTMXLayer : public Layer {
public:
    template <class T>
    using List = std::vector<RefPtr<T>>;

    /// Every map that was read with its objects has these four layers.
    static constexpr const char* kActorLayer = "actorLayer";
    static constexpr const char* kAttrLayer = "attrLayer";
    static constexpr const char* kRoadBgLayer = "roadBgLayer";
    static constexpr const char* kCollisionLayer = "collisionLayer";
    /// The sky, which is never zoomed, and the layer in front of the actors. Both are optional.
    static constexpr const char* kBgLayer = "bgLayer";
    static constexpr const char* kFgLayer = "fgLayer";

    KZObjectTMXLayer();
    ~KZObjectTMXLayer() override;

    /// An empty map.
    static KZObjectTMXLayer* create();
    /// Reads a map; without objects, only its size and its tables. A file that is missing or malformed, or that
    /// lacks one of the four layers, is logged as an error and gives null rather than an empty map: the fight has
    /// nowhere to put its heroes on a map without layers, so it is left at once instead.
    static KZObjectTMXLayer* create(int stageID, const std::string& tmxFile, bool withObjects, FightScene* scene);

    /// The first layer whose LayerName matches, or null.
    KZTMXLayer* getChildByName(std::string_view name) const override;
    /// One tick of the moving platforms and the clouds.
    void CheckUpdate(FightScene* scene, float dt);

    const TmxTable& getMapAttributes() const { return document_.attributes; }
    const TmxTilesets& getTilesetValueMaps() const { return document_.tilesets; }
    const std::map<std::string, TmxGroup>& getImgObjectGroupValueMaps() const { return ImgObjectGroupValueMaps_; }

    PROPERTY(int, StageID, 0);
    PROPERTY(Size, MapSize);
    /// Floors and walls: the polylines of every layer but the collision layer.
    PROPERTY(List<KZMapLine>, LinePointVector);
    PROPERTY(List<KZMapLine>, EnemyCreateLineVector);
    PROPERTY(List<KZMapRect>, CollisionRectVector);
    /// Ceilings: the polylines of the collision layer.
    PROPERTY(List<KZMapLine>, CollisionLineVector);
    PROPERTY(List<KZMapMoveTile>, MoveTileVector);
    PROPERTY(List<KZMapCloud>, CloudVector);
    PROPERTY(List<KZMapXJ>, XJVector);
    PROPERTY(List<KZMapNpc>, NPCVector);
    PROPERTY(List<KZMapConvey>, MapConveyVector);
    PROPERTY(Vec2, StartPoint);
    /// Where the exit portal and the bosses appear.
    PROPERTY(Vec2, EndPoint);

private:
    void initXml(bool withObjects, FightScene* scene);
    KZTMXLayer* addLayer(const TmxGroup& group);
    void addClouds(KZTMXLayer* layer);
    void addObject(const TmxObject& object, KZTMXLayer* layer, FightScene* scene);
    void addTile(const TmxObject& object, KZTMXLayer* layer, FightScene* scene);
    void addCollisionRect(const TmxObject& object);
    void addLines(const TmxObject& object, const KZTMXLayer* layer);
    void addNamedPoint(const TmxObject& object);
    void addMoveTileIfMoving(const TmxObject& object, Node* node);

    std::string TmxFile_;
    TmxDocument document_;
    std::map<std::string, TmxGroup> ImgObjectGroupValueMaps_;
};

}  // namespace zeko
