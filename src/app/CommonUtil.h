#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "Prelude.h"

namespace engine {
class Node;
class Scene;
namespace ui {
class Text;
}
}  // namespace engine

namespace zeko {

/// Screens are laid out in this area. A wider display adds a margin on both sides, a taller one adds room above.
inline constexpr Size kDesignSize{960, 640};
inline constexpr Vec2 kDesignCenter = kDesignSize.center();

/// The small things that nearly every screen and actor needs. Engine thread only.
class CommonUtil {
public:
    static constexpr float kToastSeconds = 1.25f;

    /// Entry j is the chance, per million, that a successful loot roll gives more than j items.
    static constexpr std::array<int, 10> DropCountRates{1000000, 12500, 6250, 3125, 1562, 781, 390, 195, 97, 48};

    /// The foes of a tower floor.
    struct TaskFloor {
        int firstKindCount;  ///< Not used by the fight.
        int secondKindCount;
        int thirdKindCount;
        int mainEnemyCount;
        bool hasBoss;
    };
    /// By floor modulo 5.
    static constexpr std::array<TaskFloor, 5> kTaskFloors{
        {{14, 0, 0, 1, false}, {12, 2, 0, 2, false}, {12, 2, 1, 3, false}, {12, 3, 1, 4, false}, {10, 3, 1, 0, true}}};

    static CommonUtil* getInstance();
    virtual ~CommonUtil() = default;

    // ---- Texts ----

    static void LoadTextValue();
    /// A key that the table lacks is logged and gives the empty text.
    static const std::string& GetTextValue(const std::string& key);
    /// The text with its "%d" and "%s" marks replaced by the values in turn, and "%%" by "%".
    template <typename... Values>
    static std::string formatText(const std::string& key, const Values&... values) {
        return fillMarks(GetTextValue(key), {fmt::format("{}", values)...});
    }
    static std::string int2string(int value) { return std::to_string(value); }
    /// At most six significant digits and no trailing zeros.
    static std::string float2string(float value) { return fmt::format("{:g}", value); }
    /// "2026年03月05日09:07:03"
    static std::string getSystemTime();

    // ---- Chance ----

    /// In [low, high], both included.
    static int getRand(int low, int high);
    /// How many items a successful loot roll gives, by `DropCountRates`. Draws once.
    static int rollDropCount();

    // ---- The screen ----

    static Size getVisibleSize();
    /// The margin on each side of the design area.
    static float getScreenBorderSpacing();
    /// The x scale that stretches the design area over the whole width.
    static float getlongScreenScaleValue();
    static Scene* getRunningScene();
    /// A new scene that holds nothing but the layer.
    static Scene* createSceneOf(Node* layer);
    /// Fades to the scene, as every change of scene does.
    static void changeScene(Scene* scene);

    /// A bar across the running scene. A new toast pushes the one before it out.
    static void showToast(const std::string& text, float seconds = kToastSeconds);

    /// Draws a sprite, label, rig, or a widget's own picture or text, in gray. Children are not affected.
    static void AddColorGray(Node* node);
    static void RemoveColorGray(Node* node);
    static void setTextOutLine(ui::Text* text, Color4 color, float width);
    static void setTextShadow(ui::Text* text, Color4 color, Vec2 offset);
    /// A ring that flashes once, to show where to tap.
    static void createButtonClickAnim(Node* parent, Vec2 position);

    // ---- The host ----

    /// The store that this copy came from; empty when the host names none.
    static const std::string& getChannelID();

    /// Seconds played towards the next online-time gift.
    PROPERTY(float, NowUsedGameTime);
    /// Where the player's data lives. Only 0, the databases on the device, exists.
    PROPERTY(int, GameMode);

private:
    static std::string fillMarks(std::string_view pattern, std::initializer_list<std::string> values);

    std::map<std::string, std::string> textValueMap_;
    std::string channelID_;
};

}  // namespace zeko
