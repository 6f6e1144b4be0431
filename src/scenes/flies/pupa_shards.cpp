/*
 * Generates the pupa's shell as twelve curved shards, three tiers of four, that fit together along
 * zigzag cracks. All of them sample one surface, `ShellPoint`, so neighbours meet without gaps.
 * Each mesh is built around its own centre, so a shard spins about itself, and the shell is whole
 * when each is placed at its `PupaShardCentre`. The two public functions share the order of
 * `kShards`, which is the order of breaking.
 */
#include "scenes/flies/pupa_shards.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "scenes/creatures/rhythm.h"

namespace wrigglet {
namespace {

constexpr float kHeight = 0.62F;
constexpr float kGirth = 0.225F;
constexpr float kRibs = 7;
constexpr int kRows = 14;     // Of a shard's grid.
constexpr int kColumns = 12;  // Two for each tooth of a crack.
constexpr float kToothHeight = 0.022F;
constexpr Vec3 kLining{1, 0.95F, 0.84F};
constexpr float kThickness = 0.008F;

/// A quarter of a tier of the shell. Heights are shares of the whole, and bearings are yaws.
struct Shard {
  float bottom;
  float top;
  float bearing;
};

// Four of these go round the shell, so the bearings within a tier must be 90 apart.
constexpr float kShardWidth = 90;
constexpr float kWaist = 0.36F;
constexpr float kShoulder = 0.66F;
/// The top goes first, from the back to the front, so that the fly's face is the surprise.
constexpr std::array<Shard, 12> kShards{{{kShoulder, 1, 45},
                                         {kShoulder, 1, 225},
                                         {kShoulder, 1, 315},
                                         {kShoulder, 1, 135},
                                         {kWaist, kShoulder, 180},
                                         {kWaist, kShoulder, 90},
                                         {kWaist, kShoulder, 270},
                                         {kWaist, kShoulder, 0},
                                         {0, kWaist, 135},
                                         {0, kWaist, 45},
                                         {0, kWaist, 225},
                                         {0, kWaist, 315}}};

/// A ribbed barrel with round ends.
Vec3 ShellPoint(float height, float bearing) {
  // The share of the height is turned into an angle, so it is not a plain proportion: 0.36 lies at
  // 0.287 of the way up, or 0.178, while 0.5 is exactly the middle.
  const float angle = kPi * height;
  const float rib = 1 + 0.07F * (Bounce(kRibs * height) - 1);
  // At the very top rounding can make the sine slightly negative, and the fractional power would
  // then give no number.
  const float radius = kGirth * std::pow(std::max(std::sin(angle), 0.0F), 0.85F) * rib;
  return FromEuler({0, bearing, 0}) * Vec3{0, kHeight * (1 - std::cos(angle)) / 2, radius};
}

Vertex ShellVertex(float height, float bearing) {
  constexpr float kStep = 0.012F;
  // The normal is measured at least 0.024 in from either end. At the ends the radius is zero,
  // `around` would vanish, and the cross product could not be normalized. The position still uses
  // the true height.
  const float inner = std::clamp(height, 2 * kStep, 1 - 2 * kStep);
  const Vec3 up = ShellPoint(inner + kStep, bearing) - ShellPoint(inner - kStep, bearing);
  const Vec3 around = ShellPoint(inner, bearing + 1) - ShellPoint(inner, bearing - 1);
  // The crest of each rib is paler than the groove.
  const float crest = Bounce(kRibs * height);
  return {.position = ShellPoint(height, bearing),
          .normal = glm::normalize(glm::cross(around, up)),
          .color = Vec3{0.8F + 0.2F * crest},
          .tinted = 1 - 0.28F * crest * crest};
}

/// Its edges are zigzags that fit those of its neighbours.
Vertex GridVertex(const Shard& shard, int row, int column) {
  const float height = glm::mix(shard.bottom, shard.top, static_cast<float>(row) / kRows);
  const float across = static_cast<float>(column) / kColumns - 0.5F;
  // Even columns dip and odd ones rise. Tiers are set 45 degrees apart, which is six columns, an
  // even number, so the teeth of one still fit those of the next.
  const float tooth = column % 2 == 0 ? -kToothHeight : kToothHeight;
  // Is 1 at the top and bottom rows and 0 at the middle one, so the teeth fade out inside the
  // shard.
  const float nearEdge = std::pow(std::abs(2.0F * static_cast<float>(row) / kRows - 1), 3.0F);
  // The arcsine makes straight-sided zigzags of the wave. It depends on the row alone, so both
  // side edges bend alike and fit the shards beside them.
  const float sway = 3.5F * std::asin(Wave(2 * static_cast<float>(row) / kRows));
  // The sine takes the teeth away at the two ends of the shell, where they would push the height
  // out of its range of 0 to 1.
  return ShellVertex(height + tooth * nearEdge * std::sin(kPi * height),
                     shard.bearing + kShardWidth * across + sway);
}

// Builds two skins from one grid. Vertices go in by pairs, the outer at an even index and its
// lining at the next odd one. A row is therefore 26 long, and the mesh has 390 vertices.
Mesh MeshShard(int index) {
  Mesh mesh;
  for (int row = 0; row <= kRows; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      Vertex outer = GridVertex(kShards.at(index), row, column);
      outer.position -= PupaShardCentre(index);
      mesh.vertices.push_back(outer);
      mesh.vertices.push_back({.position = outer.position - outer.normal * kThickness,
                               .normal = -outer.normal,
                               .color = kLining,
                               .tinted = 0.25F});
    }
  }
  constexpr std::uint32_t kNextRow = 2 * (kColumns + 1);
  for (std::uint32_t row = 0; row < kRows; ++row) {
    for (std::uint32_t column = 0; column < kColumns; ++column) {
      const std::uint32_t a = row * kNextRow + 2 * column;
      const std::uint32_t b = a + 2;
      const std::uint32_t c = a + kNextRow;
      const std::uint32_t d = b + kNextRow;
      mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
      // The same two triangles wound the other way, so that the lining faces inward.
      mesh.indices.insert(mesh.indices.end(), {a + 1, c + 1, b + 1, b + 1, c + 1, d + 1});
    }
  }
  return mesh;
}

}  // namespace

std::vector<Deferred<Mesh>> PupaShards() {
  std::vector<Deferred<Mesh>> shards;
  shards.reserve(kShards.size());
  // Each lambda keeps its own copy of the index, and the mesh is made only when it is asked for.
  for (int i = 0; i < std::ssize(kShards); ++i) shards.emplace_back([i] { return MeshShard(i); });
  return shards;
}

// A point on the shell's surface, not on its axis. An index outside the twelve throws, because of
// `at`.
Vec3 PupaShardCentre(int index) {
  const Shard& shard = kShards.at(index);
  return ShellPoint((shard.bottom + shard.top) / 2, shard.bearing);
}

}  // namespace wrigglet
