/*
 * Turns solids into instanced draws: those in view are picked by finish, split by whether they
 * could reach below the floor, sorted into batches that share a mesh and a winding, and sent off
 * with one record of placement and look apiece. `SetView` has to come first, since the view and
 * floor it stores steer the culling, the choice of program and the sorting of eaten pieces. An
 * eaten solid skips the batching and is drawn alone, from index lists that its sorter makes. What
 * is uploaded or worked out for an asset is kept in caches.
 */
#include "engine/draw/paint/solid_painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <utility>

#include "engine/draw/gl/ways.h"
#include "engine/draw/paint/solid_shaders.h"

namespace wrigglet {
namespace {

/// Leaves room for a creature that stretches, and for a shadow that falls beside its owner.
constexpr float kBoundsSlack = 1.3F;
constexpr float kNoFloor = -1000;

// Signed: a scale of (-1, 2, 1) gives -2, a mirror image, while two negative axes cancel out and
// keep the winding. Zero means flattened.
float Volume(const Solid& solid) {
  return solid.placement.scale.x * solid.placement.scale.y * solid.placement.scale.z;
}

/// A mirror image has its triangles the other way round, so it cannot share a draw.
std::pair<const void*, bool> BatchOf(const Solid* solid) {
  // A solid that is not instanced goes by its own address, which no other shares, and so ends up
  // in a batch of one.
  return {solid->instanced ? solid->asset.address : solid, Volume(*solid) < 0};
}

/// The floor in the solid's own space, as `PieceSorter` wants it: a point's height above it is its
/// dot product with the point.
Vec4 FloorFor(const Transform& placement, float floorY) {
  // Turned back, the world's up is what a point's turned height is measured along.
  const Vec3 upward = glm::conjugate(placement.rotation) * kUp;
  // At scale 2, unturned, at height 3 over a floor at 1, this is (0, 2, 0, 2): a point at y = -1
  // gets 0, and indeed lies on the floor.
  return {upward * placement.scale, placement.position.y - floorY};
}

/// The viewer in the solid's own space, as `PieceSorter` wants it.
Vec4 EyeFor(const View& view, const Transform& placement) {
  if (!view.orthographic) return {placement.Unapply(view.position), 1};
  // `Unapply` takes points, so the direction toward the viewer goes in as a point one step from
  // the solid's position, which cancels the translation. The final 0 marks a direction, the 1
  // above a place.
  return {placement.Unapply(placement.position - view.rotation * kForward), 0};
}

/// Never a power of two: a driver without a GPU compiles a shader for each kind of texture that it
/// reads, and a rehearsal can then show it every creature with one (see `Rehearsal`).
int RowsFor(const CreatureModel& model) {
  // The division rounds down, so the added row holds the remainder. Seven full rows give 8, which
  // the loop raises to 9; rows are only ever added, so the texels still fit.
  int rows = static_cast<int>(model.poseTexels) / kPoseTextureWidth + 1;
  while (std::has_single_bit(static_cast<unsigned>(rows))) ++rows;
  return rows;
}

}  // namespace

SolidPainter::Geometry::Geometry(const Mesh& mesh) {
  vertices.Upload(mesh.vertices, GL_STATIC_DRAW);
  SetIndices(mesh.indices, GL_STATIC_DRAW);
  inputs.Attach(vertices, sizeof(Vertex),
                {{kPositionInput, 3, offsetof(Vertex, position)},
                 {kNormalInput, 3, offsetof(Vertex, normal)},
                 {kColorInput, 4, offsetof(Vertex, color)}});
  inputs.Attach(instances, sizeof(Instance),
                {{kPlaceInput, 4, offsetof(Instance, placeAndGloss)},
                 {kRotationInput, 4, offsetof(Instance, rotation)},
                 {kScaleInput, 4, offsetof(Instance, scaleAndPose)},
                 {kTintInput, 4, offsetof(Instance, tint)},
                 {kContourInput, 1, offsetof(Instance, contour)}},
                gl::VertexArray::Rate::PerInstance);
  // Attached once: `Draw` and `SetIndices` refill these same buffers later and attach nothing
  // again.
  inputs.AttachIndices(indices);
}

void SolidPainter::Geometry::SetIndices(std::span<const std::uint32_t> list, GLenum usage) {
  indices.Upload(list, usage);
  indexCount = list.size();
}

SolidPainter::Poses::Poses(const CreatureModel& model)
    : texture(kPoseTextureWidth, RowsFor(model), GL_RGBA32F, GL_NEAREST) {
  std::vector<Vec4> fullRows = model.TakePoses();
  // The texture is written whole, so the poses are padded with zeroes to its full width times
  // height.
  fullRows.resize(static_cast<std::size_t>(texture.Width()) * texture.Height(), Vec4(0));
  texture.Write(fullRows);
}

SolidPainter::SolidPainter(DrawCounts& counts)
    : counts_(&counts),
      rigid_{MakeSolidProgram(SolidKind::Rigid, FloorCut::Uncut),
             MakeSolidProgram(SolidKind::Rigid, FloorCut::Cut)},
      creature_{MakeSolidProgram(SolidKind::Creature, FloorCut::Uncut),
                MakeSolidProgram(SolidKind::Creature, FloorCut::Cut)} {}

void SolidPainter::SetView(const View& view, std::optional<float> floorY) {
  view_ = view;
  floorY_ = floorY;
  const Vec3 towardEye = view.rotation * -kForward;
  // Uniforms belong to a program, so all four need them, whichever the next solids choose.
  for (const auto* programs : {&rigid_, &creature_}) {
    for (const gl::Program& program : *programs) {
      program.Use();
      program.Set("viewProjection", view.viewProjection);
      program.Set("towardEye", towardEye);
      program.Set("towardShine", TowardShine(towardEye));
      program.Set("floorY", floorY.value_or(kNoFloor));
    }
  }
}

FloorCut SolidPainter::CutFor(const Solid& solid) {
  if (!floorY_) return FloorCut::Uncut;
  // Over all of a creature's poses, so that what touches the floor is not cut in one frame and
  // drawn in the next.
  const Bounds& reach = solid.creature != nullptr ? solid.creature->reach : BoundsOf(solid);
  // A box stays convex however it is placed, so if no corner is below the floor, nothing inside it
  // is. A corner exactly on the floor does not count as below.
  for (const float x : {reach.low.x, reach.high.x}) {
    for (const float y : {reach.low.y, reach.high.y}) {
      for (const float z : {reach.low.z, reach.high.z}) {
        if (solid.placement.Apply({x, y, z}).y < *floorY_) return FloorCut::Cut;
      }
    }
  }
  return FloorCut::Uncut;
}

const Bounds& SolidPainter::BoundsOf(const Solid& solid) {
  return bounds_.Get(solid.asset, *solid.mesh);
}

void SolidPainter::SetWindow(Vec2 low, Vec2 high) {
  // Stays in force until set again; neither `SetView` nor `EndFrame` resets it.
  windowLow_ = low;
  windowHigh_ = high;
}

bool SolidPainter::InWindow(const Solid& solid, Vec2 low, Vec2 high) {
  const Bounds& bounds = ReachOf(solid, BoundsOf(solid));
  if (bounds.IsEmpty() || Volume(solid) == 0 || solid.tint.a <= 0) return false;
  const Vec4 centre{solid.placement.Apply(bounds.Centre()), 1};
  const float radius = glm::length(bounds.HalfSize() * solid.placement.scale) * kBoundsSlack;
  const Mat4 rows = glm::transpose(view_.viewProjection);
  // In clip space a point is right of the left edge when x >= low.x * w, which makes each side a
  // plane built from two rows of the matrix. The transpose is there because glm indexes by column.
  const std::array sides{rows[0] - low.x * rows[3], high.x * rows[3] - rows[0],
                         rows[1] - low.y * rows[3], high.y * rows[3] - rows[1]};
  return std::ranges::all_of(sides, [&](Vec4 side) {
    // The planes are not normalised, so the radius is scaled instead: with a normal of length 2
    // and a radius of 1.5, the centre may lie as far out as -3.
    return glm::dot(side, centre) >= -radius * glm::length(Vec3(side));
  });
}

void SolidPainter::Paint(std::span<const Solid> solids, Finish finish) {
  const bool seeThrough = finish == Finish::SeeThrough;
  for (std::vector<const Solid*>& chosen : chosen_) chosen.clear();
  for (const Solid& solid : solids) {
    if ((solid.tint.a < 1) == seeThrough && InWindow(solid, windowLow_, windowHigh_)) {
      chosen_.at(static_cast<std::size_t>(CutFor(solid))).push_back(&solid);
    }
  }
  for (const FloorCut cut : {FloorCut::Uncut, FloorCut::Cut}) {
    std::vector<const Solid*>& chosen = chosen_.at(static_cast<std::size_t>(cut));
    // The address breaks ties, so solids of one batch keep their order in `solids`, which this
    // sort would not promise by itself.
    std::ranges::sort(chosen, {}, [](const Solid* one) { return std::pair(BatchOf(one), one); });
    for (auto first = chosen.begin(); first != chosen.end();) {
      const auto last = std::ranges::upper_bound(first, chosen.end(), BatchOf(*first), {}, BatchOf);
      PaintBatch({first, last}, cut);
      first = last;
    }
  }
}

void SolidPainter::PaintBatch(std::span<const Solid* const> batch, FloorCut cut) {
  // The first speaks for the whole batch, which shares its asset and so its mesh and creature.
  const Solid& first = *batch.front();
  if (first.creature != nullptr) {
    poses_.Get(first.asset, *first.creature).texture.Bind();
    const gl::Program& creature = creature_.at(static_cast<std::size_t>(cut));
    creature.Use();
    creature.Set("vertexCount", static_cast<int>(first.mesh->vertices.size()));
  } else {
    RigidFor(cut).Use();
  }
  Draw(geometry_.Get(first.asset, *first.mesh), batch);
}

void SolidPainter::Paint(const EatenSolid& eaten, Pieces which) {
  if (!InView(eaten.solid)) return;
  SortedPieces& pieces = pieces_.Get(eaten.solid.asset, *eaten.pieces);
  const Transform& placement = eaten.solid.placement;
  const std::optional<Vec4> floor =
      floorY_ ? std::optional(FloorFor(placement, *floorY_)) : std::nullopt;
  // Unless `Sort` returns true, the indices uploaded earlier are drawn again.
  if (pieces.sorter.Sort(eaten.sizes, EyeFor(view_, placement), floor)) {
    pieces.whole.SetIndices(pieces.sorter.Whole(), GL_DYNAMIC_DRAW);
  }
  const std::array alone{&eaten.solid};
  if (which != Pieces::Going) {
    // A lying animal sinks a little into the ground, so only the triangles along its underside
    // need the cut.
    const std::size_t above = pieces.sorter.AboveFloor();
    // `above` counts indices, not triangles: with 300 in all and 240 above, the first draw takes
    // 240 from 0 and the second 60 from 240.
    RigidFor(FloorCut::Uncut).Use();
    Draw(pieces.whole, alone, 0, above);
    RigidFor(FloorCut::Cut).Use();
    Draw(pieces.whole, alone, above, pieces.whole.indexCount - above);
  }
  if (which != Pieces::Whole) {
    // One geometry serves every eaten solid in turn, so it must be refilled before each draw. With
    // nothing shrinking its index count is 0 and `Draw` returns at once.
    shrinking_.vertices.Upload(pieces.sorter.Shrinking().vertices);
    shrinking_.SetIndices(pieces.sorter.Shrinking().indices, GL_STREAM_DRAW);
    RigidFor(CutFor(eaten.solid)).Use();
    Draw(shrinking_, alone);
  }
}

void SolidPainter::Draw(Geometry& geometry, std::span<const Solid* const> batch) {
  Draw(geometry, batch, 0, geometry.indexCount);
}

void SolidPainter::Draw(Geometry& geometry, std::span<const Solid* const> batch, std::size_t start,
                        std::size_t count) {
  if (count == 0) return;
  instances_.clear();
  for (const Solid* solid : batch) {
    const Quat& turn = solid->placement.rotation;
    instances_.push_back({.placeAndGloss = {solid->placement.position, solid->gloss},
                          .rotation = {turn.x, turn.y, turn.z, turn.w},
                          .scaleAndPose = {solid->placement.scale, solid->pose},
                          .tint = solid->tint,
                          .contour = solid->contour});
  }

  // Winding and blending are set once from the first solid, so a batch must not mix mirrored with
  // unmirrored or opaque with see-through.
  const Solid& first = *batch.front();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // In a left-handed space the outward faces are the clockwise ones.
  glFrontFace(Volume(first) < 0 ? GL_CCW : GL_CW);
  (first.tint.a < 1 ? glEnable : glDisable)(GL_BLEND);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
  const auto* offset = reinterpret_cast<const void*>(start * sizeof(std::uint32_t));
  const std::size_t triangles = std::max<std::size_t>(count / 3, 1);
  // Rounded up to whole instances: a mesh of 3,000 triangles goes 4 to a part, so 10 solids are
  // drawn as 4, 4 and 2. One of 25,000 goes singly, as a mesh is never split.
  const std::size_t perPart = (kTrianglesAPart + triangles - 1) / triangles;
  for (std::span<const Instance> left = instances_; !left.empty();) {
    const std::span<const Instance> part = left.first(std::min(perPart, left.size()));
    left = left.subspan(part.size());
    geometry.instances.Upload(part);
    geometry.inputs.Bind();
    gl::NoteDraw();
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, offset,
                            static_cast<GLsizei>(part.size()));
    counts_->AddCall(count / 3 * part.size());
    // Without the flush the driver could hold the part back in its queue. A shorter last part,
    // such as 2 solids of 3,000 triangles, is not worth one.
    if (triangles * part.size() >= kTrianglesAPart) glFlush();
  }
}

void SolidPainter::EndFrame() {
  bounds_.EndFrame();
  geometry_.EndFrame();
  poses_.EndFrame();
  pieces_.EndFrame();
}

}  // namespace wrigglet
