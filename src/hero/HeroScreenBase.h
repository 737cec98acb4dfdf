#pragma once

#include "ui/KZBaseLayer.h"
#include "ui/Spotlight.h"

namespace engine::ui {
class Button;
}

namespace zeko {

/// What the hero, skill and potion screens share: the frame, the hero tabs and the handling of their guides.
/// Each opens over the world map, the result dialog or a fight; the opener adds it as a child.
class HeroScreenBase : public KZBaseLayer {
public:
    /// As a hero index: the hero who was played last.
    static constexpr int kLastUsedHero = -1;

protected:
    HeroScreenBase();

    /// Loads the layout and wires its close button and top panel.
    void openScreen(Node* from, const std::string& layout, bool slideInTopPanel = false);
    ui::Layout* getRootNode() const { return rootNode_; }
    static void setText(const Node* root, std::string_view path, const std::string& text);

    bool isOverWorldMap() const;
    /// `returnToOpener`, except that the world map plays a talk before it goes on with its own guidance.
    void returnToWorldMapWithTalk(int talkID);

    /// Always a hero that exists, whatever the settings hold.
    static int resolveHeroIndex(int heroIndex);
    /// `onChosen` hears of every tap on the tab of a hero who has joined, the one already shown included.
    void initHeroTabs(const std::function<void(int heroIndex)>& onChosen);
    void markHeroTab(int heroIndex);
    ui::Button* getHeroTab(int heroIndex) const;
    bool hasJoined(int heroIndex) const;

    /// Points at the middle of the spotlight's target. It replaces an earlier spotlight: under two shades the player
    /// could never get both removed.
    void showSpotlight(Spotlight spotlight);
    /// The same with the hand below the target.
    void showSpotlightFromBelow(Spotlight spotlight);
    void pointAtClose();
    void removeSpotlight();

private:
    ui::Layout* rootNode_ = nullptr;
    WeakPtr<Node> raised_;
    bool isUnLockHeroTwo_;
};

}  // namespace zeko
