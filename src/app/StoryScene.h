#pragma once

#include <string>

#include "ui/KZBaseLayer.h"

namespace zeko {

/// Types the opening story in columns, right to left, under drifting clouds. Leaving it starts the tutorial.
class StoryScene : public KZBaseLayer {
public:
    enum StoryType { kOpening, kEpilogue };

    static Scene* createScene(StoryType storyType);
    explicit StoryScene(StoryType storyType);

    void onEnter() override;
    /// Only the opening story can be left.
    void releasedScene() override;

private:
    void showTitle();
    void showStory();
    Node* addCharacter(char32_t character, float x, int index);
    void widenPaper();
    void addCloud(bool initial);

    StoryType storyType_;
    std::u32string story_;
    int textPos_ = 0;
    ui::ScrollView* textScrollView_;
    bool leaving_ = false;
};

}  // namespace zeko
