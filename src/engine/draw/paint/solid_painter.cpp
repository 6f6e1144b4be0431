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

float Volume(const Solid& solid) {
  return solid.placement.scale.x * solid.placement.scale.y * solid.placement.scale.z;
}

/// A mirror image has its triangles the other way round, so it cannot share a draw.
std::pair<const void*, bool> BatchOf(const Solid* solid) {
  return {solid->instanced ? solid->asset.address : solid, Volume(*solid) < 0};
}

/// The viewer in the solid's own space, as `PieceSorter` wants it.
Vec4 EyeFor(const View& view, const Transform& placement) {
  if (!view.orthographic) return {placement.Unapply(view.position), 1};
  return {placement.Unapply(placement.position - view.rotation * kForward), 0};
}

/// Never a power of two: a driver without a GPU compiles a shader for each kind of texture that it
/// reads, and a rehearsal can then show it every creature with one (see `Rehearsal`).
int RowsFor(const CreatureModel& model) {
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
  inputs.AttachIndices(indices);
}

void SolidPainter::Geometry::SetIndices(std::span<const std::uint32_t> list, GLenum usage) {
  indices.Upload(list, usage);
  indexCount = list.size();
}

SolidPainter::Poses::Poses(const CreatureModel& model)
    : texture(kPoseTextureWidth, RowsFor(model), GL_RGBA32F, GL_NEAREST) {
  std::vector<Vec4> fullRows = model.TakePoses();
  fullRows.resize(static_cast<std::size_t>(texture.Width()) * texture.Height(), Vec4(0));
  texture.Write(fullRows);
}

SolidPainter::SolidPainter(DrawCounts& counts)
    : counts_(&counts),
      rigid_(MakeSolidProgram(SolidKind::Rigid)),
      creature_(MakeSolidProgram(SolidKind::Creature)) {}

void SolidPainter::SetView(const View& view, std::optional<float> floorY) {
  view_ = view;
  for (const gl::Program* program : {&rigid_, &creature_}) {
    program->Use();
    program->Set("viewProjection", view.viewProjection);
    program->Set("towardEye", view.rotation * -kForward);
    program->Set("floorY", floorY.value_or(kNoFloor));
  }
}

const Bounds& SolidPainter::BoundsOf(const Solid& solid) {
  return bounds_.Get(solid.asset, *solid.mesh);
}

void SolidPainter::SetWindow(Vec2 low, Vec2 high) {
  windowLow_ = low;
  windowHigh_ = high;
}

bool SolidPainter::InWindow(const Solid& solid, Vec2 low, Vec2 high) {
  const Bounds& bounds = ReachOf(solid, BoundsOf(solid));
  if (bounds.IsEmpty() || Volume(solid) == 0 || solid.tint.a <= 0) return false;
  const Vec4 centre{solid.placement.Apply(bounds.Centre()), 1};
  const float radius = glm::length(bounds.HalfSize() * solid.placement.scale) * kBoundsSlack;
  const Mat4 rows = glm::transpose(view_.viewProjection);
  const std::array sides{rows[0] - low.x * rows[3], high.x * rows[3] - rows[0],
                         rows[1] - low.y * rows[3], high.y * rows[3] - rows[1]};
  return std::ranges::all_of(sides, [&](Vec4 side) {
    return glm::dot(side, centre) >= -radius * glm::length(Vec3(side));
  });
}

void SolidPainter::Paint(std::span<const Solid> solids, Finish finish) {
  const bool seeThrough = finish == Finish::SeeThrough;
  chosen_.clear();
  for (const Solid& solid : solids) {
    if ((solid.tint.a < 1) == seeThrough && InWindow(solid, windowLow_, windowHigh_)) {
      chosen_.push_back(&solid);
    }
  }
  std::ranges::sort(chosen_, {}, [](const Solid* one) { return std::pair(BatchOf(one), one); });
  for (auto first = chosen_.begin(); first != chosen_.end();) {
    const auto last = std::ranges::upper_bound(first, chosen_.end(), BatchOf(*first), {}, BatchOf);
    PaintBatch({first, last});
    first = last;
  }
}

void SolidPainter::PaintBatch(std::span<const Solid* const> batch) {
  const Solid& first = *batch.front();
  if (first.creature != nullptr) {
    poses_.Get(first.asset, *first.creature).texture.Bind();
    creature_.Use();
    creature_.Set("vertexCount", static_cast<int>(first.mesh->vertices.size()));
  } else {
    rigid_.Use();
  }
  Draw(geometry_.Get(first.asset, *first.mesh), batch);
}

void SolidPainter::Paint(const EatenSolid& eaten) {
  if (!InView(eaten.solid)) return;
  Pieces& pieces = pieces_.Get(eaten.solid.asset, *eaten.pieces);
  if (pieces.sorter.Sort(eaten.sizes, EyeFor(view_, eaten.solid.placement))) {
    pieces.whole.SetIndices(pieces.sorter.Whole(), GL_DYNAMIC_DRAW);
  }
  shrinking_.vertices.Upload(pieces.sorter.Shrinking().vertices);
  shrinking_.SetIndices(pieces.sorter.Shrinking().indices, GL_STREAM_DRAW);

  const std::array alone{&eaten.solid};
  rigid_.Use();
  Draw(pieces.whole, alone);
  Draw(shrinking_, alone);
}

void SolidPainter::Draw(Geometry& geometry, std::span<const Solid* const> batch) {
  if (geometry.indexCount == 0) return;
  instances_.clear();
  for (const Solid* solid : batch) {
    const Quat& turn = solid->placement.rotation;
    instances_.push_back({.placeAndGloss = {solid->placement.position, solid->gloss},
                          .rotation = {turn.x, turn.y, turn.z, turn.w},
                          .scaleAndPose = {solid->placement.scale, solid->pose},
                          .tint = solid->tint,
                          .contour = solid->contour});
  }
  geometry.instances.Upload(instances_);
  geometry.inputs.Bind();

  const Solid& first = *batch.front();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // In a left-handed space the outward faces are the clockwise ones.
  glFrontFace(Volume(first) < 0 ? GL_CCW : GL_CW);
  (first.tint.a < 1 ? glEnable : glDisable)(GL_BLEND);
  gl::NoteDraw();
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(geometry.indexCount), GL_UNSIGNED_INT,
                          nullptr, static_cast<GLsizei>(batch.size()));
  counts_->AddCall(geometry.indexCount / 3 * batch.size());
}

void SolidPainter::EndFrame() {
  bounds_.EndFrame();
  geometry_.EndFrame();
  poses_.EndFrame();
  pieces_.EndFrame();
}

}  // namespace wrigglet
