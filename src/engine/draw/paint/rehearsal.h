// A little of everything that the painters draw, drawn where nobody sees it while the loading
// screen is up. A driver without a GPU compiles a shader for each way in which it is first drawn,
// which would otherwise hold up the first frame of a level and the first zoom into one.
#pragma once

#include <memory>

#include "engine/draw/gl/render_target.h"
#include "engine/draw/paint/screen_painter.h"
#include "engine/draw/paint/view_painter.h"

namespace wrigglet {

class Rehearsal {
 public:
  Rehearsal();
  Rehearsal(const Rehearsal&) = delete;
  Rehearsal& operator=(const Rehearsal&) = delete;
  ~Rehearsal();

  /// Draws the next scene with `views` and `screen`, which must be those that draw the frames;
  /// false once there is none left. Each is small, so that a frame can afford one.
  bool DrawNext(ViewPainter& views, ScreenPainter& screen);

  /// The scenes in all.
  static int Count();

  /// What the scenes show.
  struct Props;

 private:
  std::unique_ptr<Props> props_;
  gl::SmoothTarget world_{{4, 4}};
  gl::RenderTarget frame_{{4, 4}};
  int next_ = 0;
};

}  // namespace wrigglet
