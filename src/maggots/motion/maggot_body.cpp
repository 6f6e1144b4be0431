#include "maggots/motion/maggot_body.h"

#include <algorithm>
#include <cmath>

#include "engine/world/world.h"
#include "maggots/decay/base_decay_obj_handler.h"

namespace wrigglet {
namespace {

/// How far from a hole the maggot is wholly out of it.
constexpr float kHoleReach = 0.09F;
/// Degrees of pitch in the mouth of a hole.
constexpr float kHolePitch = 65;
/// The share of a change of size that is made up in a second.
constexpr float kGrowth = 7;
/// Each trip is made a little to one side of its path, so that a crowd fans out.
constexpr float kWidestLane = 0.03F;
/// On the object it keeps to the very place where it eats, and moves off its lane at this many
/// units a second.
constexpr float kLaneChange = 0.12F;
constexpr float kSameSize = 0.002F;
/// How fast what is seen of a maggot catches up with an object that it gets on while the object
/// moves, or leaves it for the ground: in units and in degrees a second.
constexpr float kHopSpeed = 2.5F;
constexpr float kHopTurn = 540;
constexpr float kUnmoved = 1e-4F;
/// Below this a maggot stands on the ground, not on the object, and stays there when it lifts.
constexpr float kGroundLevel = 0.01F;

bool IsStill(const Transform& carriage) {
  return glm::length(carriage.position) < kUnmoved && std::abs(carriage.rotation.w) > 1 - kUnmoved;
}

Vec3 StepToward(Vec3 from, Vec3 to, float most) {
  const float gap = glm::distance(from, to);
  return gap <= most ? to : glm::mix(from, to, most / gap);
}

Quat TurnToward(Quat from, Quat to, float mostDegrees) {
  const float gap = glm::degrees(2 * std::acos(std::min(1.0F, std::abs(glm::dot(from, to)))));
  return gap <= mostDegrees ? to : glm::slerp(from, to, mostDegrees / gap);
}

}  // namespace

void MaggotBody::StayUnder() {
  under_ = true;
  posed_ = false;
  holeBehind_ = holeAhead_ = std::nullopt;
  riding_ = false;
  carried_ = {};
}

void MaggotBody::Surface() {
  StayUnder();
  under_ = false;
  lane_ = laneShown_ = 0;
  shownSize_ = GetNode().Parent()->LocalScale().x;
}

void MaggotBody::RiseFrom(Vec3 hole) {
  Surface();
  holeBehind_ = hole;
  lane_ = laneShown_ = Rng().Float(-kWidestLane, kWidestLane);
}

void MaggotBody::SinkInto(Vec3 hole) { holeAhead_ = hole; }

void MaggotBody::GetOn(BaseDecayObjHandler& object) {
  object_ = object;
  riding_ = true;
}

void MaggotBody::LateUpdate() {
  Node& node = GetNode();
  const float size = node.Parent()->LocalScale().x;
  const float risen = Clearance(holeBehind_);
  const float afloat = Clearance(holeAhead_);
  const bool resized = !under_ && std::abs(size - shownSize_) > kSameSize;
  const bool carried = FollowObject();
  const float lane = riding_ ? 0 : lane_;
  const bool onLane = laneShown_ == lane;
  laneShown_ +=
      std::clamp(lane - laneShown_, -kLaneChange * DeltaTime(), kLaneChange * DeltaTime());
  const bool atRest = risen == 1 && afloat == 1 && !resized && !carried && onLane;
  if (risen == 1) holeBehind_.reset();
  if (atRest && posed_) return;
  posed_ = atRest;

  shownSize_ = resized ? glm::mix(shownSize_, size, std::min(1.0F, kGrowth * DeltaTime())) : size;
  const float hidden = 1 - std::min(risen, afloat);
  node.SetLocalScale(under_ || size == 0 ? 0 : (1 - hidden * hidden) * shownSize_ / size);
  node.SetLocalPosition(kRight * (size == 0 ? 0 : laneShown_ * (1 - hidden) / size));
  node.SetLocalEuler({kHolePitch * (risen - afloat), 0, 0});
  if (carried) Carry();
}

bool MaggotBody::FollowObject() {
  if (!object_ || (IsStill(carried_) && (!riding_ || IsStill(object_->Carriage())))) {
    carried_ = {};
    return false;
  }
  const bool aboard = riding_ && GetNode().Parent()->LocalPosition().y > kGroundLevel;
  const Transform wanted = aboard ? object_->Carriage() : Transform{};
  carried_.position = StepToward(carried_.position, wanted.position, kHopSpeed * DeltaTime());
  carried_.rotation = TurnToward(carried_.rotation, wanted.rotation, kHopTurn * DeltaTime());
  return true;
}

void MaggotBody::Carry() {
  Node& node = GetNode();
  const Transform walker = node.Parent()->Global();
  if (walker.scale.x == 0) return;
  const Transform seen = carried_ * (walker * node.Local());
  node.SetLocalPosition(walker.Unapply(seen.position));
  node.SetLocalRotation(glm::conjugate(walker.rotation) * seen.rotation);
}

float MaggotBody::Clearance(const std::optional<Vec3>& hole) const {
  if (!hole) return 1;
  return std::min(1.0F, glm::distance(GetNode().Parent()->LocalPosition(), *hole) / kHoleReach);
}

}  // namespace wrigglet
