#include "maggots/motion/maggot_body.h"

#include <algorithm>
#include <cmath>

#include "engine/world/world.h"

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
constexpr float kSameSize = 0.002F;

}  // namespace

void MaggotBody::StayUnder() {
  under_ = true;
  posed_ = false;
  holeBehind_ = holeAhead_ = std::nullopt;
}

void MaggotBody::Surface() {
  StayUnder();
  under_ = false;
  lane_ = 0;
  shownSize_ = GetNode().Parent()->LocalScale().x;
}

void MaggotBody::RiseFrom(Vec3 hole) {
  Surface();
  holeBehind_ = hole;
  lane_ = Rng().Float(-kWidestLane, kWidestLane);
}

void MaggotBody::SinkInto(Vec3 hole) { holeAhead_ = hole; }

void MaggotBody::LateUpdate() {
  Node& node = GetNode();
  const float size = node.Parent()->LocalScale().x;
  const float risen = Clearance(holeBehind_);
  const float afloat = Clearance(holeAhead_);
  const bool resized = !under_ && std::abs(size - shownSize_) > kSameSize;
  const bool atRest = risen == 1 && afloat == 1 && !resized;
  if (risen == 1) holeBehind_.reset();
  if (atRest && posed_) return;
  posed_ = atRest;

  shownSize_ = resized ? glm::mix(shownSize_, size, std::min(1.0F, kGrowth * DeltaTime())) : size;
  const float hidden = 1 - std::min(risen, afloat);
  node.SetLocalScale(under_ || size == 0 ? 0 : (1 - hidden * hidden) * shownSize_ / size);
  node.SetLocalPosition(kRight * (size == 0 ? 0 : lane_ * (1 - hidden) / size));
  node.SetLocalEuler({kHolePitch * (risen - afloat), 0, 0});
}

float MaggotBody::Clearance(const std::optional<Vec3>& hole) const {
  if (!hole) return 1;
  return std::min(1.0F, glm::distance(GetNode().Parent()->LocalPosition(), *hole) / kHoleReach);
}

}  // namespace wrigglet
