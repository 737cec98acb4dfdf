/*
 * Builds what an actor looks like: a body from an armature or a skeleton, a ground shadow and a
 * speech bubble, all added as children. setCurrentSegment plays animations on whichever body
 * exists and remembers the last name asked for. The bubble needs openDialogueMsgNode first;
 * showDialogueMsg then sizes it to the text and pops it up.
 */
#include <algorithm>

#include "actors/ActorBase.h"
#include "app/SpineDataCache.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace zeko {
namespace {

constexpr int kArmatureZOrder = 1;
constexpr int kSkeletonZOrder = 100;
constexpr int kShadowOpacity = 125;

// The speech bubble is sized for Chinese text: three bytes and one square cell a character.
constexpr size_t kBytesPerCharacter = 3;
constexpr float kCharacterSize = 23.4f;
constexpr float kLineWidth = 230;
constexpr float kMinTextHeight = 56;
constexpr float kBubbleWidth = 240;
constexpr float kBubblePadding = 42;
constexpr float kTextAreaWidth = 236;
constexpr Vec2 kTextOffset{-105, 34};

}  // namespace

void ActorBase::initActorArmature(const std::string& name) {
    ActorArmature_ = Armature::createPlaying(name);
    addChild(ActorArmature_, kArmatureZOrder);
    setContentSize(ActorArmature_->getContentSize());
}

void ActorBase::initActorSpine(const std::string& skeletonName, const std::string& skin, const std::string& animation,
                               bool loop) {
    ActorSpine_ = SkeletonAnimation::create(SpineDataCache::getInstance()->getSkeletonDataByName(skeletonName));
    ActorSpine_->setName(skeletonName);
    ActorSpine_->setSkin(skin);
    // The setup pose puts the new skin's parts into the slots. initSpineSlots must come after it,
    // or the pose would undo its changes.
    ActorSpine_->setToSetupPose();
    setCurrentSegment(animation, loop);
    addChild(ActorSpine_, kSkeletonZOrder);
    initSpineSlots();
}

void ActorBase::setCurrentSegment(const std::string& name, bool loop) {
    // The name kept is the plain one, before animationFor changes it. Asking again for the same
    // segment does nothing, even with another loop flag or after a change of look.
    if (name == CurrentSegmentName_) return;
    if (ActorArmature_) ActorArmature_->play(name);
    if (ActorSpine_) ActorSpine_->setAnimation(animationFor(name), loop);
    CurrentSegmentName_ = name;
}

void ActorBase::addButtonShadow(Vec2 offset, float scale) {
    // Only the first call counts; a later offset or scale is ignored.
    if (BottomShadowSprite_) return;
    BottomShadowSpriteInitScale_ = scale;
    BottomShadowSprite_ = Sprite::create("ui/imgUI_actorBottomShadow.png");
    BottomShadowSprite_->setPosition(offset);
    BottomShadowSprite_->setOpacity(kShadowOpacity);
    BottomShadowSprite_->setScale(scale);
    addChild(BottomShadowSprite_);
}

void ActorBase::openDialogueMsgNode() {
    DialogueMsgNode_ = ui::loadLayout("scene/NpcDialogueMsgNode.csb");
    DialogueMsgNode_->setName("dialogueMsgNode");
    DialogueMsgNode_->setPosition({0, ActorSize_.height});
    DialogueMsgNode_->setVisible(false);
    addChild(DialogueMsgNode_);
    // A child that is missing or of another type gives null here, which showDialogueMsg tests for.
    DialogueMsgBox_ = dynamic_cast<ui::ImageView*>(DialogueMsgNode_->getChildByName("imgMsgBox"));
    DialogueMsgLabel_ = dynamic_cast<ui::TextBMFont*>(DialogueMsgNode_->getChildByName("msgBitmapFontLabel"));
}

void ActorBase::showDialogueMsg(const std::string& text, Vec2 position) {
    if (!DialogueMsgBox_ || !DialogueMsgLabel_) {
        logError("scene/NpcDialogueMsgNode.csb: no speech bubble to say \"{}\" in", text);
        return;
    }
    // 30 characters are 90 bytes: 30 * 23.4 / 230 is 3.05, which rounds to 3 lines and a height of
    // 70.2. Ten characters make one line, which the minimum raises to 56. An ASCII letter counts
    // as a third of a character.
    const auto characters = static_cast<float>(text.size() / kBytesPerCharacter);
    const int lines = static_cast<int>(characters * kCharacterSize / kLineWidth + 0.5f);
    const float textHeight = std::max(static_cast<float>(lines) * kCharacterSize, kMinTextHeight);

    DialogueMsgBox_->setContentSize({kBubbleWidth, textHeight + kBubblePadding});
    DialogueMsgLabel_->setTextAreaSize({kTextAreaWidth, textHeight + kBubblePadding});
    // The label moves up with the text height, so a longer text grows upwards.
    DialogueMsgLabel_->setPosition(kTextOffset + Vec2(0, textHeight));
    DialogueMsgLabel_->setString(text);

    // A zero position means "stay where you are": above the head, or wherever an earlier message
    // put the bubble.
    if (position != Vec2()) DialogueMsgNode_->setPosition(position);
    DialogueMsgNode_->setVisible(true);
    // Starts tiny each time, so every message pops up afresh, slightly past full size and back.
    DialogueMsgNode_->setScale(0.01f);
    DialogueMsgNode_->runAction(act::ease(Ease::BackOut, act::scaleTo(0.5f, 1)));
}

}  // namespace zeko
