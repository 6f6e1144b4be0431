/*
 * Turns a picture into pixels: a drawing hands over its own, while a portrait's parts are painted
 * as solids and read back, with an outline added if it asks for one. The camera is fitted to the
 * turned vertices, so a portrait fills its square from whichever side it is seen.
 */
#include "engine/draw/paint/darkroom.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

namespace wrigglet {
namespace {

/// Leaves a clear rim around the models.
constexpr float kMargin = 1.04F;
constexpr Color kClear{0};

/// A view without perspective that the solids just fill.
View Frame(std::span<const Solid> solids, Quat rotation, float margin) {
  // Bounds are taken after turning into the camera's space, since a box turned afterwards would be
  // looser than the model.
  const Quat toCamera = glm::inverse(rotation);
  Bounds seen;
  for (const Solid& solid : solids) {
    for (const Vertex& vertex : solid.mesh->vertices) {
      seen.Include(toCamera * solid.placement.Apply(vertex.position));
    }
  }
  const Vec3 centre = seen.Centre();
  const float half = std::max(seen.HalfSize().x, seen.HalfSize().y) * margin;
  // The same half-width both ways keeps the proportions, and added in depth it keeps a flat
  // model's near and far planes apart.
  const Mat4 projection = glm::orthoLH_NO(centre.x - half, centre.x + half, centre.y - half,
                                          centre.y + half, seen.low.z - half, seen.high.z + half);
  return {.viewProjection = projection * glm::mat4_cast(toCamera),
          .rotation = rotation,
          .orthographic = true};
}

}  // namespace

Pixels Darkroom::Develop(const Picture& picture) {
  if (const auto* drawing = std::get_if<Drawing>(&picture.GetSource())) return drawing->Take();
  const auto& portrait = std::get<Portrait>(picture.GetSource());
  if (portrait.outline == 0) return Photograph(portrait);
  return Outlined(Photograph(portrait), portrait.outline, portrait.outlineColor);
}

Pixels Darkroom::Photograph(const Portrait& portrait) {
  std::vector<Solid> solids;
  solids.reserve(portrait.parts.size());
  for (const Portrait::Part& part : portrait.parts) {
    solids.push_back({AssetKey::Of(part.mesh), &part.mesh.Get(), part.placement, part.tint});
  }
  // The outline needs its pixels on both sides: 5 of 100 leave 0.9, so the margin grows to 1.04 /
  // 0.9, about 1.16. The size must exceed twice the outline.
  const float room =
      1 - 2.F * static_cast<float>(portrait.outline) / static_cast<float>(portrait.size);
  DrawList list;
  // Framing reads the solids, so it has to come before they are moved into the list.
  list.Reset(Frame(solids, FromEuler(portrait.view), kMargin / room), DrawList::Patience::Wait);
  list.middle.solids = std::move(solids);

  const glm::ivec2 size(portrait.size);
  if (!film_ || film_->Size() != size) {
    film_.emplace(size);
    print_.emplace(size);
  }
  painter_->Paint(list, *film_, {}, kClear);
  film_->ResolveInto(*print_);
  return print_->Read();
}

}  // namespace wrigglet
