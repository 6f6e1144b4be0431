#include "maggots/motion/walker.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "art/curve.h"
#include "core/game_data.h"
#include "engine/world/tween.h"
#include "maggots/routes/path_controller.h"

namespace wrigglet {
namespace {

/// A curve's clock runs at this share of the walker's rate.
constexpr float kCurvePace = 0.3F;
/// Shares of the remaining turn made in a second: by the bearing along a curve, and by the body.
constexpr float kSteering = 3;
constexpr float kBodySwing = 14;
/// Degrees a second beyond which the body never swings, so that even an about-turn is seen to be
/// made over a quarter of a second and not in a frame or two.
constexpr float kFastestSwing = 720;
constexpr float kSettledDegrees = 0.05F;
constexpr float kSteepestPitch = 50;
/// Nearer than this, a point has no direction worth facing.
constexpr float kWithinReach = 0.02F;

float ShareOfFrame(float perSecond) { return std::min(1.0F, perSecond * DeltaTime()); }

float InitialYaw(const Curve& curve) {
  constexpr float kJustAhead = 0.1F;
  return EulerFacing(curve.At(kJustAhead) - curve.Start()).y;
}

}  // namespace

Vec3 Curve::At(float share) const { return CurvePoint(share, std::span(points_).first(count_)); }

Curve MoveVar(const PathPoints& path) {
  Curve curve;
  curve.count_ = std::min(path.size(), curve.points_.size());
  std::copy_n(path.begin(), curve.count_, curve.points_.begin());
  return curve;
}

Curve MoveRevVar(const PathPoints& path) {
  Curve curve = MoveVar(path);
  std::ranges::reverse(std::span(curve.points_).first(curve.count_));
  return curve;
}

bool CreaturesWait() {
  const GameData& data = GameData::Instance();
  return data.isOfflinePopUp || data.isZudGame;
}

void Walker::PlaceOn(const Curve& curve) {
  yaw_ = InitialYaw(curve);
  pitch_ = 0;
  GetNode().SetLocalPosition(curve.Start());
  GetNode().SetLocalEuler({pitch_, yaw_, 0});
}

void Walker::Face(Vec3 point) {
  const Vec3 way = point - GetNode().LocalPosition();
  pitch_ = 0;
  if (glm::length(way) < kWithinReach) return;
  const Vec3 bearing = EulerFacing(way);
  pitch_ = std::clamp(DeltaAngle(0, bearing.x), -kSteepestPitch, kSteepestPitch);
  yaw_ = bearing.y;
}

void Walker::FaceStartOf(const Curve& curve) {
  if (glm::distance(curve.Start(), GetNode().LocalPosition()) < kWithinReach) {
    yaw_ = InitialYaw(curve);
  } else {
    Face(curve.Start());
  }
}

void Walker::Level() {
  constexpr Seconds kLevellingTime = 0.15s;
  pitch_ = 0;
  RotateTo(GetNode(), {0, GetNode().LocalEuler().y, 0}, kLevellingTime);
}

Routine Walker::MoveToNext(Curve curve) {
  const Ref<PathController> paths = PathController::Instance();
  const float total = paths->GetTime(glm::distance(curve.Start(), curve.End()));
  const Vec3 gap = GetNode().LocalPosition() - curve.Start();
  for (float clock = 0; clock < total; co_await NextFrame()) {
    if (CreaturesWait()) continue;
    clock += kCurvePace * rate() * DeltaTime();
    const float ahead = std::max(0.0F, 1 - clock / total);
    const Vec3 next = curve.At(1 - ahead) + gap * (ahead * ahead);
    const float heading = paths->GetAngle(GetNode().LocalPosition(), next).y;
    yaw_ += DeltaAngle(yaw_, heading) * ShareOfFrame(kSteering);
    StepTo(next);
  }
}

Routine Walker::MoveToTarget(Vec3 target, float targetTime) {
  Face(target);
  const Vec3 start = GetNode().LocalPosition();
  const float timeToArrive = targetTime * std::min(1.0F, glm::distance(start, target));
  for (float clock = 0; clock < targetTime; co_await NextFrame()) {
    if (CreaturesWait()) continue;
    clock += rate() * DeltaTime();
    StepTo(clock < timeToArrive ? glm::mix(start, target, clock / timeToArrive) : target);
  }
}

Routine Walker::Stroll(Vec3 target, Seconds duration) {
  constexpr Seconds kDropTime = 0.5s;
  Face(target);
  const Vec3 start = GetNode().LocalPosition();
  for (float share = 0; share < 1; co_await NextFrame()) {
    share += DeltaTime() / duration.count();
    Vec3 place = glm::mix(start, target, ApplyEase(Ease::OutQuad, share));
    // From a seat it hops down at once, or it would glide through the air all the way.
    const float fall = std::min(1.0F, share * (duration / kDropTime));
    place.y = glm::mix(start.y, target.y, fall * fall);
    StepTo(place);
  }
}

void Walker::StepTo(Vec3 position) {
  Node& node = GetNode();
  node.SetLocalPosition(position);
  const Vec3 shown = node.LocalEuler();
  const Vec3 turn{pitch_ - shown.x, DeltaAngle(shown.y, yaw_), 0};
  if (std::abs(turn.x) + std::abs(turn.y) < kSettledDegrees) return;
  Vec3 swing = turn * ShareOfFrame(kBodySwing);
  const float most = kFastestSwing * DeltaTime();
  if (const float size = glm::length(swing); size > most) swing *= most / size;
  node.SetLocalEuler(shown + swing);
}

}  // namespace wrigglet
