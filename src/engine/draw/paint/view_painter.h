// Draws what one camera sees: the scenery, what stands on it, and what is always in front.
#pragma once

#include <optional>
#include <span>

#include "engine/draw/camera.h"
#include "engine/draw/gl/render_target.h"
#include "engine/draw/paint/damage.h"
#include "engine/draw/paint/screen_painter.h"
#include "engine/draw/paint/shadow_painter.h"
#include "engine/draw/paint/view_changes.h"

namespace wrigglet {

class ViewPainter {
 public:
  ViewPainter(DrawCounts& counts, ScreenPainter& screen);

  /// Into a part of `target`, over what is there if there is no `background`. With `clip` only
  /// those pixels are painted, and the rest of the target is left as it was.
  void Paint(const DrawList& list, const gl::SmoothTarget& target, const Viewport& viewport,
             std::optional<Color> background, const PixelBox* clip = nullptr);
  /// Copies the kept picture of the scenery into `box` of `target` if it shows the scenery that
  /// `list` sees, as it is or moved and stretched. Returns false where the scenery has to be
  /// painted anew, which takes `Paint`. The picture is smooth already, so only what stands on it
  /// needs the samples of a `SmoothTarget`.
  bool CopyScenery(const DrawList& list, const gl::RenderTarget& target, const Viewport& viewport,
                   std::optional<Color> background, const PixelBox& box);
  /// Paints the next `rows` of the kept picture of the scenery that `list` sees into `target`, and
  /// keeps them: for frames in which the view is hidden, so that the first frame that shows it
  /// copies its scenery as every later one does. Returns how much of it is kept, from 0 to 1: 1
  /// once the kept picture is whole, or where the view keeps none.
  float KeepSceneryInParts(const DrawList& list, const gl::SmoothTarget& target,
                           const Viewport& viewport, std::optional<Color> background, int rows);
  /// For the frame that follows, in which `list` is painted into `target`: what of its middle has
  /// stood still since the frame before, over kept scenery, is kept in a picture with its depths,
  /// painted again only where it has changed, and `Paint` then draws over that only what moves.
  /// Call it once a frame, before `CanClip`, for one view only. Each pixel keeps the depth of one
  /// of its samples, so where what moves crosses the edge of what stands still that edge is as
  /// sharp as a pixel.
  void HoldStill(const DrawList& list, const gl::SmoothTarget& target, const Viewport& viewport,
                 std::optional<Color> background);
  /// Where `HoldStill` painted over `target` this frame to mend its picture: those pixels show
  /// only what stands still until they are painted again.
  std::span<const PixelBox> Mended() const { return mended_; }
  /// Whether `Paint` can leave pixels out, or has to paint the scenery anew, which it keeps whole.
  bool CanClip(const DrawList& list, const gl::SmoothTarget& target, const Viewport& viewport,
               std::optional<Color> background) const;
  void EndFrame();

  /// The pixels of a target that a camera's viewport covers.
  static PixelBox PixelsOf(glm::ivec2 targetSize, const Viewport& viewport);

 private:
  /// All that decides how the scenery looks.
  struct SceneryLook {
    View view;
    Color background;
    std::vector<Solid> solids;
    std::vector<Sprite> decals;

    bool operator==(const SceneryLook&) const = default;

    /// The same things, seen from anywhere, and only those: nothing that moves in the scenery.
    bool Frames(const Pass& scenery, Color ground) const {
      return scenery.particles.empty() && scenery.eatenSolids.empty() && background == ground &&
             solids == scenery.solids && decals == scenery.decals;
    }
  };

  /// Whether the scenery of a view is kept as a picture: only a view that fills its target over a
  /// background keeps it.
  static bool KeepsScenery(const DrawList& list, const Viewport& viewport,
                           std::optional<Color> background) {
    return !list.scenery.solids.empty() && viewport == Viewport{} && background;
  }
  bool HasKeptPictureOf(glm::ivec2 size) const {
    return keptScenery_ && keptScenery_->Size() == size;
  }

  /// Whether the kept picture shows the scenery of `list` just as it is seen now.
  bool KeepsLookOf(const DrawList& list, Color background) const {
    return keptLook_ && keptLook_->view == list.GetView() &&
           keptLook_->Frames(list.scenery, background);
  }

  /// How the kept picture shows the scenery of `list`, if it can.
  std::optional<Framing> KeptFraming(const DrawList& list, Color background) const;
  void PaintKeptScenery(const DrawList& list, const gl::SmoothTarget& target, Color background);
  void PaintScenery(const DrawList& list);
  void PaintStanding(const DrawList& list, bool hasScenery, bool onlyWhatMoves);
  /// Paints what stands still into `target`, over its kept scenery, where `stillDamage_` says,
  /// and keeps it with the depths.
  void MendStill(const DrawList& list, const gl::SmoothTarget& target, Color background);
  /// Also the going pieces of `going`.
  void PaintPass(const Pass& pass, std::initializer_list<const Pass*> shadowCasters,
                 std::span<const EatenSolid> going = {});

  ScreenPainter* screen_;
  SolidPainter solids_;
  SpritePainter sprites_;
  ShadowPainter shadows_{solids_, sprites_};
  std::optional<SceneryLook> keptLook_;
  std::optional<gl::RenderTarget> keptScenery_;
  /// While the kept picture is painted in parts: what it will show, and the rows painted so far.
  std::optional<SceneryLook> partLook_;
  int rowsKept_ = 0;

  /// Of the frame before, to tell what has stood still since.
  std::optional<View> lastView_;
  Pass lastMiddle_;
  /// Of that list's middle: what stands still, and what moves. Of the eaten solids that stand
  /// still only the whole pieces do: those going are drawn with what moves.
  Pass standing_;
  Pass moving_;
  /// The list that `HoldStill` was given, until the frame ends, if what stands still in it is
  /// kept.
  const DrawList* stillList_ = nullptr;
  /// What the kept picture shows: the scenery and what stands still on it, each piece of an eaten
  /// solid only whole, going or gone.
  DrawList stillView_;
  ViewChanges stillChanges_;
  Damage stillDamage_;
  std::optional<gl::DeepPicture> stillPicture_;
  std::vector<PixelBox> mended_;
};

}  // namespace wrigglet
