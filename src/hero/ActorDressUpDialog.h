#pragma once

#include <array>

#include "ui/KZDialogBase.h"

namespace engine {
class SkeletonAnimation;
}

namespace zeko {

class ActorMainScene;

/// Picks the looks of the selected hero's head, clothes and weapon, whatever he wears. Look n is the skin "eq" + n.
class ActorDressUpDialog : public KZDialogBase {
public:
    static ActorDressUpDialog* createDialog(ActorMainScene* scene);
    ActorDressUpDialog() : KZDialogBase(tags::kActorDressUpDialog) {}

private:
    enum BodyPart { Head, Clothes, Weapon, BodyPartCount };

    void initDialog();
    void turnLook(int part, int step);
    void resetActorSpine();
    void confirm();

    ui::Layout* root_ = nullptr;
    SkeletonAnimation* actorSpine_ = nullptr;
    int heroID_ = 0;
    std::array<int, BodyPartCount> looks_{};
    int maxIndex_ = 0;
};

}  // namespace zeko
