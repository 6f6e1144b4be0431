/*
 * Derives a growing fly's stage, larva form and zoom from the tap count alone, without any state,
 * so a restored screen looks the same as one reached by tapping.
 */
#include "events/flies/growth.h"

#include <algorithm>

namespace wrigglet {
namespace {

constexpr int kLastYoungTap = 19;
constexpr float kHatchedScale = 0.2F;
constexpr float kHalfGrownScale = 0.6F;
constexpr float kFullScale = 1.5F;
constexpr float kYoungGrowthPerTap = 0.021F;
constexpr float kOldGrowthPerTap = 0.045F;
constexpr float kFullShape = 100;
constexpr float kShapePerTap = 5.27F;
constexpr float kBlendPerTap = 0.1F;

constexpr float kClosestZoom = 25;
constexpr float kWidestZoom = 35;
constexpr float kZoomPerTap = 0.1F;

/// How far a value has come that rises by `perTap` with each tap after `lastStillTap`.
float Risen(int taps, int lastStillTap, float perTap, float limit) {
  // The clamp keeps the value at 0 up to `lastStillTap` and at `limit` once that is reached.
  return std::clamp(perTap * static_cast<float>(taps - lastStillTap), 0.0F, limit);
}

float ScaleAt(int taps) {
  if (taps < kLastYoungTap) {
    return kHatchedScale + Risen(taps, 0, kYoungGrowthPerTap, kHalfGrownScale - kHatchedScale);
  }
  // Tap 18 gives 0.578 and tap 19 gives 0.6; from there 20 taps of 0.045 reach 1.5 at tap 39, the
  // last as a larva.
  return kHalfGrownScale +
         Risen(taps, kLastYoungTap, kOldGrowthPerTap, kFullScale - kHalfGrownScale);
}

}  // namespace

GrowthStage StageAt(int taps) {
  if (taps <= 0) return GrowthStage::Egg;
  return taps <= kLastLarvaTap ? GrowthStage::Larva : GrowthStage::Pupa;
}

LarvaForm LarvaFormAt(int taps) {
  // `newborn` reaches 0 at tap 19, `plump` starts at tap 21, and both `plump` and `blend` are full
  // at tap 39.
  return {.scale = ScaleAt(taps),
          .newborn = kFullShape - Risen(taps, 0, kShapePerTap, kFullShape),
          .plump = Risen(taps, kLastYoungTap + 1, kShapePerTap, kFullShape),
          .blend = Risen(taps, kHomingTap, kBlendPerTap, 1)};
}

float ZoomAt(int taps) {
  return kClosestZoom + Risen(taps, 0, kZoomPerTap, kWidestZoom - kClosestZoom);
}

}  // namespace wrigglet
