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
  const Quat toCamera = glm::inverse(rotation);
  Bounds seen;
  for (const Solid& solid : solids) {
    for (const Vertex& vertex : solid.mesh->vertices) {
      seen.Include(toCamera * solid.placement.Apply(vertex.position));
    }
  }
  const Vec3 centre = seen.Centre();
  const float half = std::max(seen.HalfSize().x, seen.HalfSize().y) * margin;
  const Mat4 projection = glm::orthoLH_NO(centre.x - half, centre.x + half, centre.y - half,
                                          centre.y + half, seen.low.z - half, seen.high.z + half);
  return {.viewProjection = projection * glm::mat4_cast(toCamera),
          .rotation = rotation,
          .orthographic = true};
}

}  // namespace

const Pixels* Darkroom::Develop(const Picture& picture, DrawList::Patience patience) {
  if (const auto* pixels = std::get_if<Deferred<Pixels>>(&picture.GetSource())) {
    return patience == DrawList::Patience::Wait ? &pixels->Get() : pixels->TryGet();
  }
  std::optional<Pixels>& photograph = photographs_.Get({picture.Id(), picture.Identity()});
  if (!photograph) photograph = Photograph(std::get<Portrait>(picture.GetSource()), patience);
  return photograph ? &*photograph : nullptr;
}

std::optional<Pixels> Darkroom::Photograph(const Portrait& portrait, DrawList::Patience patience) {
  DrawList list;
  list.Reset({}, patience);
  std::vector<Solid> solids;
  for (const Portrait::Part& part : portrait.parts) {
    if (const Mesh* mesh = list.Fetch(part.mesh)) {
      solids.push_back({AssetKey::Of(part.mesh), mesh, part.placement, part.tint});
    }
  }
  if (!list.IsComplete() || (photographedThisFrame_ && patience != DrawList::Patience::Wait)) {
    return std::nullopt;
  }
  photographedThisFrame_ = true;

  const float room =
      1 - 2.F * static_cast<float>(portrait.outline) / static_cast<float>(portrait.size);
  list.Reset(Frame(solids, FromEuler(portrait.view), kMargin / room), patience);
  list.middle.solids = std::move(solids);
  const gl::RenderTarget print{glm::ivec2(portrait.size)};
  const gl::SmoothTarget film(print.Size());
  painter_->Paint(list, film, {}, kClear);
  film.ResolveInto(print);
  if (portrait.outline == 0) return print.Read();
  return Outlined(print.Read(), portrait.outline, portrait.outlineColor);
}

void Darkroom::EndFrame() {
  photographs_.EndFrame();
  photographedThisFrame_ = false;
}

}  // namespace wrigglet
