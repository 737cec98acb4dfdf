#pragma once

#include "hero/HeroScreenBase.h"

namespace engine::ui {
class ListView;
}

namespace zeko {

class ActorSkillDataTable;

/// One hero's skills. The player learns one for gold and soars an active one for ingots; levels come from use.
class SkillScene : public HeroScreenBase {
public:
    static SkillScene* createScene(Node* from, int heroIndex = kLastUsedHero);

    void releasedScene() override;

private:
    void initScene(int heroIndex);
    void initActorData();
    Node* createRow(ActorSkillDataTable* skill);
    static void showProgress(const ActorSkillDataTable& skill, Node* row);
    void guideStudy(Node* row);

    void study(ActorSkillDataTable* skill, Node* row);
    void askToSoar(ActorSkillDataTable* skill, Node* row);
    void soar(ActorSkillDataTable* skill, Node* row);

    ui::ListView* itemListView_ = nullptr;
    int heroIndex_ = 0;
};

}  // namespace zeko
