// What stands on the animal map besides the animals, and the clouds that cover it.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/models.h"
#include "engine/base/random.h"
#include "engine/draw/mesh_renderer.h"
#include "scenes/backdrop/props.h"
#include "scenes/map/geography.h"
#include "scenes/map/map_parts.h"

namespace wrigglet {
namespace {

/// The props are modelled for a level, where everything is this much smaller.
constexpr float kPropScale = 4.2F;
constexpr int kTriesPerProp = 30;
/// A prop looks about this many times as tall as its radius, which hides the ground behind it.
constexpr float kHiddenBehind = 1.5F;

struct Region {
  float from;
  float to;
  /// The big things come first, while there is still room for them.
  std::vector<Scatter> scatters;
};

std::vector<Region> Regions() {
  return {
      {kMapNearEdge,
       kMeadowEnd - 0.8F,
       {{kTree, 20, {kLeaf, kLime, kLeaf, kBlossom}},
        {kBush, 10, {kLeaf}},
        {kFlower, 15, {kPink, kYellow, kWhite, kViolet}},
        {kToadstool, 4, {kRed}},
        {kStone, 7, {kGrey}}}},
      {kMeadowEnd + 0.6F,
       kSeaStart - 0.6F,
       {{kStarfish, 3, {kOrange, kPink}}, {kShell, 4, {kBlossom, kWhite}}}},
      {kSeaStart + 1, kSeaEnd - 1, {{kStone, 9, {kSlate, kGrey}}, {kCoral, 7, {kPink, kRed}}}},
      {kSeaEnd + 0.5F,
       kForestStart - 0.6F,
       {{kStarfish, 3, {kViolet, kOrange}}, {kShell, 3, {kWhite, kBlossom}}}},
      {kForestStart + 0.6F,
       kMapFarEdge,
       {{kTree, 18, {kOrange, kRed, kYellow}},
        {kPine, 14, {kFir}},
        {kStump, 3},
        {kPumpkin, 6},
        {kFern, 8, {kLime, kMint}},
        {kToadstool, 11, {kRed, kOrange, kViolet}}}},
  };
}

std::vector<Landmark> Landmarks() {
  return {
      {kLily, kMeadowPond + Vec2(-0.5F, -0.2F)},
      {kLily, kMeadowPond + Vec2(0.4F, 0.1F), kWhite, 1.1F, 120},
      {kReeds, kMeadowPond + Vec2(-1.35F, -0.3F)},
      {kFence, {-1.75F, -2.6F}},
      {kFence, {-3.18F, -2.6F}},
      {kFence, {-4.61F, -2.6F}},
      {kSandcastle, {-3.4F, 13.6F}, kWhite, 0.9F, -10},
      {kParasol, {3.5F, 13.9F}, kRed},
      {kBucket, {2.6F, 13.8F}, kBlue, 0.8F},
      {kBoat, {2.6F, 15.6F}, kRed, 1, 12},
      {kPalm, {-3.85F, 16.6F}},
      {kPalm, {3.85F, 18.7F}, kWhite, 1, 180},
      {kLifebuoy, {2.2F, 20.05F}, kRed, 0.7F},
      {kPalm, {-3.9F, 20.9F}, kWhite, 0.9F},
      {kPalm, {3.8F, 22.9F}, kWhite, 0.9F, 180},
      {kBoat, {2.4F, 24.6F}, kYellow, 1, -15},
      {kPalm, {-3.9F, 25.2F}},
      {kParasol, {3.9F, 26.6F}, kViolet, 0.9F},
      {kLog, {-2.6F, 29}, kWhite, 1, 20},
  };
}

/// Stands props where they hide neither the trail nor an animal.
class Planter {
 public:
  explicit Planter(Node& parent) : parent_(parent) {}

  void Add(Landmark landmark) {
    landmark.scale *= kPropScale;
    // An outline costs a draw, and a whole wood is on show.
    landmark.prop.shadow = {.kind = Shadow::Kind::Blob, .opacity = 0.22F};
    AddLandmark(parent_, landmark);
    taken_.emplace_back(landmark.at, landmark.prop.radius * landmark.scale);
  }

  void Add(const Scatter& scatter, const Region& region) {
    for (int index = 0; index < scatter.count; ++index) {
      const float scale = random_.Float(0.75F, 1.1F);
      for (int attempt = 0; attempt < kTriesPerProp; ++attempt) {
        const Vec2 at{random_.Float(-kMapHalfWidth, kMapHalfWidth),
                      random_.Float(region.from, region.to)};
        if (!HasRoomFor(at, scatter.prop.radius * scale * kPropScale)) continue;
        Add({scatter.prop, at, scatter.tints[index % scatter.tints.size()], scale,
             random_.Float(-40, 40)});
        break;
      }
    }
  }

 private:
  bool HasRoomFor(Vec2 at, float radius) const {
    const auto isInTheWay = [&](Vec3 other) {
      return glm::distance(at, Vec2(other)) < 0.9F * (radius + other.z);
    };
    return std::ranges::none_of(taken_, isInTheWay) && !TouchesIsland(at, radius) &&
           IsOpenGround(at, radius * 0.9F) &&
           IsOpenGround(at + Vec2(0, radius * kHiddenBehind), radius * 0.85F);
  }

  Node& parent_;
  Random random_{3};
  /// Each as (x, z, radius).
  std::vector<Vec3> taken_;
};

}  // namespace

void AddLandscape(Node& parent) {
  Node& landscape = parent.AddChild("landscape");
  landscape.SetLayer(kSceneryLayer);
  landscape.Add<MeshRenderer>(Deferred<Mesh>(PaintTerrain)).gloss = 0;
  Planter planter(landscape);
  for (const Landmark& landmark : Landmarks()) planter.Add(landmark);
  for (const Region& region : Regions()) {
    for (const Scatter& scatter : region.scatters) planter.Add(scatter, region);
  }
}

Node& AddCloudCover(Node& parent, int environment) {
  constexpr std::array kBorders{kMapNearEdge, kMeadowEnd + 1.1F, kForestStart + 0.9F, kMapFarEdge};
  constexpr Vec2 kSpacing{3.5F, 2.3F};
  constexpr float kHeight = 3;
  // Brighter than white, so that their shaded sides are blue and not grey.
  constexpr Color kSunlit{0.99F, 1.04F, 1.12F, 1};
  // So high up, a cloud is seen over ground that lies this much further on.
  const float parallax = kHeight / std::tan(glm::radians(kMapPitch));

  Node& cover = parent.AddChild("clouds");
  cover.SetLayer(kSceneryLayer);
  cover.Hide();
  Random random(environment);
  const float from = kBorders.at(environment);
  const int rows = static_cast<int>(std::ceil((kBorders.at(environment + 1) - from) / kSpacing.y));
  for (int row = 0; row < rows; ++row) {
    for (int column = -2; column <= 2 - row % 2; ++column) {
      const Vec2 cell(static_cast<float>(column) + static_cast<float>(row % 2) / 2, row);
      const Vec2 at = cell * kSpacing + Vec2{random.Float(-0.4F, 0.4F), random.Float(-0.3F, 0.3F)};
      Node& cloud = cover.AddChild("cloud", {at.x, kHeight, from + at.y - parallax});
      cloud.SetLocalScale(random.Float(4, 4.7F));
      cloud.SetLocalEuler({0, random.Float(-20, 20) + (random.Bool() ? 180.F : 0.F), 0});
      auto& fluff = cloud.Add<MeshRenderer>(WholeMesh("scenery/cloud"));
      fluff.gloss = 0;
      fluff.tint = kSunlit;
    }
  }
  return cover;
}

}  // namespace wrigglet
