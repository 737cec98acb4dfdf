#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/KZBaseLayer.h"

namespace engine::ui {
class ScrollView;
}

namespace zeko {

struct Spotlight;

/// What the world map and the chapter maps share: a painting that scrolls behind buttons kept at the screen's edges,
/// the ticker, and one spotlight at a time.
class MapScreen : public KZBaseLayer {
public:
    static constexpr int kStagesPerChapter = 10;
    static constexpr int kEndlessChapter = 100;
    static constexpr int kBossRushChapter = 200;

    /// Sends sparks round a button, behind it so that its caption stays legible.
    static Node* addSparks(Node* button);

protected:
    enum class Edge { Left = -1, Middle = 0, Right = 1 };

    /// The stage from which both maps offer the gift packs.
    static constexpr int kGiftsStage = 3;

    MapScreen();

    /// The next stage to play; all before it are cleared.
    static int getProgress();

    /// Adds the layout, spreads its "mapScrollView" over the screen and starts the back button, top panel and ticker.
    ui::Layout* loadMap(const std::string& layout);
    ui::ScrollView* getMapScrollView() const { return mapScrollView_; }
    /// Moves a node out to one side of the screen. One in the upper half also keeps its distance from the screen's top.
    static void pin(Node* node, Edge edge);
    /// Scrolls the map no further from its start than it takes to show a place on it and the road ahead.
    void scrollTo(const Node* place);
    /// The middle of a node, in this layer's coordinates.
    Vec2 centerOf(const Node* node) const;

    /// Runs `show` once no talk, dialog or screen lies over the map, through which a lit button would shine.
    void whenUncovered(std::function<void()> show);
    bool isCovered() const;
    /// Puts the spotlight up and holds the map still under it. A `title` that is not the button's child is lit too.
    void showSpotlight(const Spotlight& spotlight, Node* title = nullptr);
    /// Takes down the spotlight that is up or waiting, and undoes all that it changed.
    void removeSpotlight();

    /// Lowers the music behind a screen or a spotlight, or brings it back.
    static void setMusicLowered(bool lowered);
    /// Marks how far the player has come.
    static void addFire(Node* node, Vec2 position, int z);

private:
    void createTopTipText();

    ui::ScrollView* mapScrollView_ = nullptr;
    ui::Layout* tipPanel_ = nullptr;
    int topTipIndex_ = 0;
    std::vector<Node*> litNodes_;
};

}  // namespace zeko
