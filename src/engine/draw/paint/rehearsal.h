// A little of everything that the painters draw, drawn where nobody sees it while the loading
// screen is up. A driver without a GPU compiles a shader for each way in which it is first drawn,
// which would otherwise hold up the first frame of a level and the first zoom into one.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/draw/gl/render_target.h"
#include "engine/draw/paint/screen_painter.h"
#include "engine/draw/paint/view_painter.h"

namespace wrigglet {

class Rehearsal {
 public:
  /// Of the scenes from `first` up to `end`.
  explicit Rehearsal(int first = 0, int end = Count());
  Rehearsal(const Rehearsal&) = delete;
  Rehearsal& operator=(const Rehearsal&) = delete;
  ~Rehearsal();

  /// Takes the next step with `views` and `screen`, which must be those that draw the frames of
  /// `worldSize`; false once there is none left. A scene is painted and its kept scenery copied
  /// flat, and scene 0 is also resolved and copied, as every frame is, a step at a time; one that
  /// is blurred is blurred in a step of its own. Each step is small and makes the driver
  /// compile a shader or two, which a frame can afford; the others would be drawn in ways that it
  /// has compiled already.
  bool DrawNext(ViewPainter& views, ScreenPainter& screen, glm::ivec2 worldSize);

  /// A few pixels across, with a side that is a power of two where `size` has one: the driver
  /// compiles a shader anew for a picture whose sides are of the other kind.
  static glm::ivec2 Miniature(glm::ivec2 size);

  /// The scene that `DrawNext` goes on with.
  int Next() const { return next_; }
  /// Once every scene has been drawn.
  bool IsOver() const { return next_ >= end_; }

  /// The scenes in all.
  static int Count();

  /// Runs of scenes, from each first to each end, that can be drawn apart, each in a context of
  /// its own, and that between them hold every scene but scene 0. That one only resolves and
  /// copies, which a window's context compiles before its first frame in any case. The slowest to
  /// compile stand alone.
  static std::vector<std::pair<int, int>> Parts();

  /// What the scenes show.
  struct Props;

 private:
  std::unique_ptr<Props> props_;
  std::optional<gl::SmoothTarget> world_;
  std::optional<gl::RenderTarget> frame_;
  /// As the picture under the interface, held as the window holds it, into which a kept frame
  /// draws its world.
  std::optional<gl::RenderTarget> under_;
  int next_;
  int end_;
  /// Of the scene `next_`. Copying kept scenery flat is a step of its own: the driver takes as long
  /// to compile it for a window's context as to paint a scene.
  enum class Step { Paint, Still, OverStill, Flat, Resolve, Copy, Blur } step_ = Step::Paint;
  DrawList list_;
  Viewport viewport_;
};

}  // namespace wrigglet
