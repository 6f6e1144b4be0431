/*
 * Builds one bead for each added stroke of a figure's shape, then one for each detail, all in a
 * single mesh. A bead is a top corner followed by rings of eight corners, and its triangles follow
 * from that fixed layout alone. The last ring stops short of the bottom, which leaves the bead
 * open there.
 */
#include "art/mesher/bead_mesher.h"

#include <array>
#include <cmath>
#include <span>

namespace wrigglet {
namespace {

constexpr std::uint32_t kSides = 8;
/// Corners lie this far out, so that the flat sides between them do not make a bead look smaller.
constexpr float kPlumpness = 1.04F;
constexpr float kGazePitch = 25;
/// A detail narrower than this share of the one before it is its pupil.
constexpr float kPupilShare = 0.8F;

struct Ring {
  float degreesFromTop;
  Vec3 shade{1};
};

/// The lower rings darken, warmly, into the creases between the beads.
constexpr std::array kBodyRings{Ring{42}, Ring{84, {0.93F, 0.89F, 0.89F}},
                                Ring{132, {0.8F, 0.7F, 0.72F}}};
constexpr std::array kEyeRings{Ring{42}, Ring{84}, Ring{132}};
constexpr std::array kPupilRings{Ring{45}, Ring{95}};

void AddBead(Mesh& mesh, const ShapeStroke& stroke, std::span<const Ring> rings, Quat turn) {
  const Bounds& box = stroke.solid.Box();
  const auto addCorner = [&](float fromTop, float around, Vec3 shade) {
    const Vec3 normal = turn * Vec3{std::sin(fromTop) * std::sin(around), std::cos(fromTop),
                                    std::sin(fromTop) * std::cos(around)};
    // This is the box's centre plus the normal scaled by half the box's size and the plumpness.
    // For an unturned bead whose box runs from 0 to 2 in height, the top corner lands at (0 + 2 +
    // 1.04 * 2) / 2 = 2.04.
    mesh.vertices.push_back(
        {.position = (box.low + box.high + kPlumpness * normal * box.Size()) / 2.0F,
         .normal = normal,
         .color = stroke.color.value_or(Vec3{1}) * shade,
         .tinted = stroke.tinted});
  };
  const auto top = static_cast<std::uint32_t>(mesh.vertices.size());
  addCorner(0, 0, Vec3{1});
  for (std::uint32_t ring = 0; ring < rings.size(); ++ring) {
    const std::uint32_t first = top + 1 + ring * kSides;
    for (std::uint32_t side = 0; side < kSides; ++side) {
      // The half step puts the first corner at 22.5 degrees and the last at 337.5, so that a flat
      // side rather than a corner faces along z.
      addCorner(glm::radians(rings[ring].degreesFromTop),
                2 * kPi * (static_cast<float>(side) + 0.5F) / kSides, rings[ring].shade);
      const std::uint32_t here = first + side;
      // Side 7 wraps round to side 0 of the same ring. The index may name a corner not added yet,
      // but the ring is complete when the loop ends.
      const std::uint32_t next = first + (side + 1) % kSides;
      if (ring == 0) {
        mesh.indices.insert(mesh.indices.end(), {top, here, next});
      } else {
        // Taking away kSides gives the corner straight above in the previous ring, so two
        // triangles fill the gap between the rings. The first ring has only the top corner above
        // it, hence the fan.
        mesh.indices.insert(mesh.indices.end(),
                            {here - kSides, here, next, here - kSides, next, next - kSides});
      }
    }
  }
}

}  // namespace

Mesh MeshBeads(const Figure& figure) {
  Mesh mesh;
  for (const ShapeStroke& stroke : figure.shape.strokes) {
    if (stroke.effect == ShapeStroke::Effect::Add) AddBead(mesh, stroke, kBodyRings, FromEuler({}));
  }
  float lastWidth = 0;
  for (const Shape& detail : figure.details) {
    const ShapeStroke& ball = detail.strokes.front();
    const float width = ball.solid.Box().Size().x;
    // A pupil must come right after its eye. For widths 1, 0.5, 1, 0.5 the second and fourth are
    // pupils, while the third is wider than its predecessor and starts a new eye. The first detail
    // is compared with 0, so it is never a pupil.
    const bool isPupil = width < kPupilShare * lastWidth;
    AddBead(mesh, ball, isPupil ? std::span<const Ring>(kPupilRings) : kEyeRings,
            FromEuler({kGazePitch, 0, 0}));
    lastWidth = width;
  }
  return mesh;
}

}  // namespace wrigglet
