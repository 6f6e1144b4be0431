// Draws what one camera sees: the scenery, what stands on it, and what is always in front.
#pragma once

#include <optional>

#include "engine/draw/camera.h"
#include "engine/draw/gl/render_target.h"
#include "engine/draw/overlay.h"
#include "engine/draw/paint/shadow_painter.h"

namespace wrigglet {

/// The scenery of a view, drawn once and kept, and where a point of the view finds it there.
struct Backdrop {
  const gl::Texture* picture = nullptr;
  /// From a point of the view to a point of the picture, both from 0 to 1: the camera may have
  /// moved or zoomed since the picture was drawn.
  Vec2 scale{1};
  Vec2 offset{0};
};

class ViewPainter {
 public:
  explicit ViewPainter(DrawCounts& counts);

  /// Into a part of `target`, over what is there if there is no `background`.
  void Paint(const DrawList& list, const gl::SmoothTarget& target, const Viewport& viewport,
             std::optional<Color> background);

  /// The scenery of a view that fills the screen, drawn smooth and kept while it looks the same.
  /// None if the view has no scenery or background. What else it sees then needs
  /// `PaintOverBackdrop`.
  std::optional<Backdrop> KeptScenery(const DrawList& list, glm::ivec2 size,
                                      const Viewport& viewport, std::optional<Color> background);
  /// All but the scenery, into `target`, which it clears to nothing.
  void PaintOverBackdrop(const DrawList& list, const gl::SmoothTarget& target);

  void EndFrame();

 private:
  /// All that decides how the scenery looks.
  struct SceneryLook {
    View view;
    Color background;
    std::vector<Solid> solids;
    std::vector<Sprite> decals;

    bool operator==(const SceneryLook&) const = default;
    /// The same things, seen from elsewhere.
    bool Frames(const SceneryLook& other) const {
      return background == other.background && solids == other.solids && decals == other.decals;
    }
  };

  void PaintScenery(const DrawList& list);
  void PaintStanding(const DrawList& list, bool hasScenery);
  void PaintPass(const Pass& pass, std::initializer_list<const Pass*> shadowCasters);

  SolidPainter solids_;
  SpritePainter sprites_;
  ShadowPainter shadows_{solids_, sprites_};
  std::optional<SceneryLook> keptLook_;
  std::optional<gl::SmoothTarget> sceneryFilm_;
  std::optional<gl::RenderTarget> keptScenery_;
};

}  // namespace wrigglet
