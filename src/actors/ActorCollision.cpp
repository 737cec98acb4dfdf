#include <algorithm>
#include <cmath>
#include <ranges>

#include "actors/ActorBase.h"
#include "actors/MapGeometry.h"
#include "engine/render/Sprite.h"
#include "fight/FightScene.h"
#include "fight/map/KZObjectTMXLayer.h"

namespace zeko {
namespace {

constexpr float kWallClearance = 30;  // how close an actor's position comes to a wall line
constexpr float kWallProbeLift = 5;
constexpr float kFloorProbeSlack = 10;
constexpr float kSolidOverlap = 10;  // how far into a solid's top or underside still counts as outside
constexpr float kSideGap = 1;
constexpr float kUndersideGap = 2;
constexpr float kShadowRange = 320;  // the height at which the shadow has shrunk to nothing
constexpr float kResetDrop = 10;
constexpr double kRadiansPerDegree = 0.017453292;

bool isWall(const KZMapLine& line) {
    return line.getAngle() >= 75 && line.getAngle() <= 115;
}

bool isNearlyFlat(const KZMapLine& line) {
    return line.getAngle() < 10 || line.getAngle() > 170;
}

Rect sweepOf(const Rect& oldRect, const Rect& newRect) {
    const float left = std::min(oldRect.minX(), newRect.minX());
    return {left, newRect.minY(), std::max(oldRect.maxX(), newRect.maxX()) - left, newRect.size.height};
}

// The shift in x that takes a body back out of a block it has entered from the side; 0 when it has not.
float sidewaysPush(const Rect& block, const Rect& oldRect, const Rect& newRect) {
    if (oldRect.maxX() > block.minX() && oldRect.minX() < block.maxX()) return 0;
    if (newRect.minX() > oldRect.minX()) return -(newRect.maxX() - block.minX() + kSideGap);
    if (newRect.minX() < oldRect.minX()) return block.maxX() - newRect.minX() + kSideGap;
    // Without a sideways step the body can only have touched a face, never entered: a push would throw it through a
    // block it stands beside, or a point off one.
    return 0;
}

}  // namespace

// What a scan of map lines has found, and where that leaves the actor.
struct ActorBase::LineContact {
    Vec2 position;
    bool hitWall = false;
    KZMapLine* floor = nullptr;
    Vec2 floorPoint = {};  // a floor must lie above this to win, so nothing at or below y 0 is ever one
    // The upright probe that looks for floors, from the top down; a scan that finds walls leaves it as it is.
    float probeX = 0;
    float probeTop = 0;
    float probeBottom = 0;
};

ActorBase::LineContact ActorBase::startLineScan() const {
    // A sideways step probes as far up as down, which is what follows slopes.
    const Vec2 step = CurrentPosition_ - PreviousPosition_;
    const float reach = std::max(std::abs(step.x), std::abs(step.y));
    const float top = step.x != 0 ? CurrentPosition_.y + reach : std::max(PreviousPosition_.y, CurrentPosition_.y);
    const float bottom = step.x != 0 ? CurrentPosition_.y - reach : std::min(PreviousPosition_.y, CurrentPosition_.y);
    return {.position = CurrentPosition_,
            .probeX = CurrentPosition_.x,
            .probeTop = top + kFloorProbeSlack,
            .probeBottom = bottom - kFloorProbeSlack};
}

KZObjectTMXLayer* ActorBase::map() const {
    return FightScene_ ? FightScene_->getMapLayer() : nullptr;
}

float ActorBase::getMapWidth() const {
    return map()->getMapSize().width;
}

void ActorBase::setMapChecks(bool on) {
    IsCheckReachBorder_ = IsCheckCollisionMapRect_ = IsCheckLineIntersect_ = on;
}

void ActorBase::place(Vec2 position) {
    IsInitPostion_ = true;
    setPosition(position);
}

void ActorBase::setPosition(Vec2 position) {
    PreviousPosition_ = getPosition();
    Vec2 target = position;
    if (!IsInitPostion_ && map()) {
        const Rect oldRect = probeRectAt(PreviousPosition_);
        const Rect newRect = probeRectAt(target);
        if (IsCheckReachBorder_) target = checkReachBorder(target);
        if (IsCheckCollisionMapRect_) target = checkMapRectCollision(oldRect, newRect, target);
    }
    Node::setPosition(target);
    CurrentPosition_ = target;

    if (isRunning() && !IsInitPostion_ && PreviousPosition_ != CurrentPosition_) checkLineIntersect();

    IsInitPostion_ = false;
    CollisionRect_ = bodyRectAt(getPosition());
    setLocalZOrder(static_cast<int>(static_cast<float>(BaseZOrder_) - getPositionY()));
    updateShadow();
}

Rect ActorBase::bodyRectAt(Vec2 position) const {
    // The mirrored anchor is worked out in double: its last bit decides whether a body just touches a block.
    const float left = Dir_ == kFacingRight
                           ? position.x - ActorSize_.width * CollisionAnchorPoint_.x
                           : static_cast<float>(position.x - ActorSize_.width * (1.0 - CollisionAnchorPoint_.x));
    return {left, position.y - ActorSize_.height * CollisionAnchorPoint_.y, ActorSize_.width, ActorSize_.height};
}

// A point shorter at both ends, so that the ground an actor stands on is not also in its way.
Rect ActorBase::probeRectAt(Vec2 position) const {
    const Rect body = bodyRectAt(position);
    return {body.minX(), body.minY() + 1, body.size.width, body.size.height - 2};
}

void ActorBase::updateShadow() {
    if (!BottomShadowSprite_) return;
    BottomShadowSprite_->setVisible(RecordShadowLine_ != nullptr);
    if (!RecordShadowLine_) return;
    const float drop = heightAt(*RecordShadowLine_, CurrentPosition_.x) - CurrentPosition_.y;
    BottomShadowSprite_->setPosition({0, drop});
    BottomShadowSprite_->setScale((drop + kShadowRange) / kShadowRange * BottomShadowSpriteInitScale_);
}

Vec2 ActorBase::checkReachBorder(Vec2 position) {
    if (Status_ == StatusDead) return position;
    if (position.y + ActorSize_.height < 0 && HPValue_ > 0) {
        onFellOffMap();
        return getPosition();
    }
    if (position.x < kBorderMargin) {
        position.x = kBorderMargin;
    } else if (position.x + kBorderMargin > getMapWidth()) {
        position.x = getMapWidth() - kBorderMargin;
    }
    return position;
}

bool ActorBase::IsReachBorder() const {
    return getPositionX() == kBorderMargin || getPositionX() + kBorderMargin == getMapWidth();
}

void ActorBase::resetPosition() {
    if (RecordLine_ && IsLineIntersect_) {
        place(RecordLinePoint_);
        Node::setPosition(RecordLinePoint_ - Vec2(0, kResetDrop));
    } else {
        place(map()->getStartPoint());
    }
    setStatus(StatusReset);
}

bool ActorBase::checkLineIntersect() {
    if (!IsCheckLineIntersect_) return false;
    IsLineIntersectV_ = false;
    LineContact contact = startLineScan();
    if (map()) {
        for (const auto& line : map()->getLinePointVector() | std::views::reverse) {
            const bool hadWall = contact.hitWall;
            testLine(*line, contact);
            if (!hadWall && contact.hitWall && contact.floor) break;
        }
    }

    IsLineIntersect_ = contact.floor != nullptr;
    if (contact.floor) standOnFloor(contact);
    if (contact.floor || contact.hitWall) settleAt(contact.position);
    if (!IsLineIntersect_ && IsCollisionMapRectToSize_) {
        IsLineIntersect_ = true;
        RecordLine_ = nullptr;
    }
    return IsLineIntersect_;
}

bool ActorBase::checkMoveLineIntersect(KZMapLine* line) {
    if (!IsCheckLineIntersect_) return false;
    IsLineIntersectV_ = false;
    if (!line) return false;

    LineContact contact = startLineScan();
    testLine(*line, contact);
    if (contact.hitWall) settleAt(contact.position);
    if (!contact.floor) return false;
    // The platform that asked moves its rider itself.
    standOnFloor(contact);
    IsLineIntersect_ = true;
    return true;
}

void ActorBase::testLine(KZMapLine& line, LineContact& contact) {
    if (isWall(line)) {
        if (!contact.hitWall) testWall(line, contact);
    } else if (StartVY_ <= 0 && (IsCheckLineIntersectLess20_ || !isNearlyFlat(line))) {
        testFloor(line, contact);
    }
}

void ActorBase::testWall(KZMapLine& line, LineContact& contact) {
    if (PreviousPosition_.x == contact.position.x) return;
    const float heading = PreviousPosition_.x < contact.position.x ? 1.f : -1.f;
    const float reach = heading * kWallClearance;
    const auto point = crossing(PreviousPosition_ + Vec2(-reach, kWallProbeLift),
                                contact.position + Vec2(reach, kWallProbeLift), line);
    if (!point) return;

    contact.hitWall = IsLineIntersectV_ = true;
    const bool isAhead = (point->x - PreviousPosition_.x) * heading > 0;
    if (!isAhead) return;
    contact.position.x = point->x - reach;
    StartX_ -= CurrentPosition_.x - PreviousPosition_.x;
}

void ActorBase::testFloor(KZMapLine& line, LineContact& contact) const {
    const float x = contact.probeX;
    // An upright probe misses every line that ends well to one side of it, and most of the map's lines do. A point
    // of margin is far more than the crossing's rounding could ever make up, so it would find nothing either.
    const float left = std::min(line.getPointOne().x, line.getPointTwo().x);
    const float right = std::max(line.getPointOne().x, line.getPointTwo().x);
    if (x < left - 1 || x > right + 1) return;
    const auto point = crossing({x, contact.probeTop}, {x, contact.probeBottom}, line);
    if (!point || point->y <= contact.floorPoint.y) return;
    contact.floor = &line;
    contact.floorPoint = *point;
}

void ActorBase::standOnFloor(LineContact& contact) {
    StartY_ -= CurrentPosition_.y - contact.floorPoint.y;
    contact.position.y = contact.floorPoint.y;
    RecordLine_ = RecordShadowLine_ = contact.floor;
    RecordLineAngle_ = contact.floor->getAngle();
    RecordLinePoint_ = contact.position;
}

void ActorBase::settleAt(Vec2 position) {
    place(position);
    PreviousPosition_ = position;
}

Vec2 ActorBase::checkMapRectCollision(const Rect& oldRect, const Rect& newRect, Vec2 position) {
    IsCollisionMapRectToSize_ = false;
    const Rect sweep = sweepOf(oldRect, newRect);

    const auto& solids = map()->getCollisionRectVector();
    if (!solids.empty()) stopAtCeiling(position);
    for (const auto& solid : solids | std::views::reverse) {
        if (solid->getRotation() != 0 || !solid->getCollisionRect().intersects(sweep)) continue;
        pushOutOfSolid(solid->getCollisionRect(), oldRect, newRect, position);
        if (IsCollisionMapRectToSize_) break;
    }

    if (Node* obstacles = FightScene_->getCollisionLayer()) {
        for (const auto& obstacle : obstacles->getChildren() | std::views::reverse) {
            const Rect box = obstacle->getBoundingBox();
            if (!box.intersects(sweep)) continue;
            pushOutOfObstacle(box, oldRect, newRect, position);
            if (IsCollisionMapRectToSize_) break;
        }
    }
    return position;
}

void ActorBase::stopAtCeiling(Vec2& position) {
    if (!isIn(StatusJump, StatusBlow, StatusLeap, StatusStunned)) return;
    const auto touchesBody = [this](const auto& line) { return line_rect_intersection(*line, CollisionRect_); };
    if (std::ranges::none_of(map()->getCollisionLineVector(), touchesBody)) return;
    if (Status_ == StatusLeap) {
        position.y = PreviousPosition_.y;
    } else {
        setStatus(StatusLand);
    }
}

void ActorBase::pushOutOfSolid(const Rect& solid, const Rect& oldRect, const Rect& newRect, Vec2& position) {
    if (const float push = sidewaysPush(solid, oldRect, newRect); push != 0) {
        position.x += push;
        if (isIn(StatusLand, StatusJump, StatusBlow, StatusLeap, StatusJumpDownAttack, StatusAttack)) {
            StartX_ += push;
        } else {
            IsCollisionMapRectToSize_ = true;
        }
    }

    const bool isRising = newRect.minY() > oldRect.minY();
    if (isRising && oldRect.maxY() <= solid.minY() + kSolidOverlap) {
        position.y -= newRect.maxY() - solid.minY() + kUndersideGap;
        Node::setPosition(position);  // the fall below starts from here
        if (isIn(StatusJump, StatusBlow, StatusStunned)) {
            setStatus(StatusLand);
        } else if (!isIn(StatusLand, StatusLeap, StatusJumpDownAttack)) {
            IsCollisionMapRectToSize_ = true;
        }
    } else if (!isRising && oldRect.minY() >= solid.maxY() - kSolidOverlap) {
        position.y += solid.maxY() - newRect.minY();
        IsCollisionMapRectToSize_ = true;
    }
}

void ActorBase::pushOutOfObstacle(const Rect& obstacle, const Rect& oldRect, const Rect& newRect, Vec2& position) {
    const Rect upperHalf{obstacle.minX(), obstacle.minY() + obstacle.size.height / 2, obstacle.size.width,
                         obstacle.size.height / 2};
    if (upperHalf.intersects(newRect)) position.x += sidewaysPush(obstacle, oldRect, newRect);

    const bool wasClear = oldRect.maxY() <= obstacle.minY() || oldRect.minY() >= obstacle.maxY();
    if (wasClear && newRect.minY() < oldRect.minY()) {
        position.y += obstacle.maxY() - newRect.minY();
        IsCollisionMapRectToSize_ = true;
    }
}

Vec2 ActorBase::getMoveSpanByAngle(float angle, float span) {
    return stepAtAngle(angle, span, kRadiansPerDegree);
}

float ActorBase::getAngleByPoint(Vec2 a, Vec2 b) {
    const Vec2 way = a - b;
    if (way.x == 0) return way.y == 0 ? 0.f : std::copysign(90.f, -way.y);
    return -(std::atan(way.y / way.x) * kDegreesPerRadian + (way.x < 0 ? 180.f : 0.f));
}

}  // namespace zeko
