// What there is to draw in a world. Cameras and drawables enter and leave by themselves.
#pragma once

#include <vector>

#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"

namespace wrigglet {

class Stage {
 public:
  static Stage& Current();

  /// The active cameras, in the order in which they draw.
  std::vector<Ref<Camera>> Cameras() const;
  const std::vector<Drawable*>& Drawables() const { return drawables_; }

  void Enter(Camera& camera);
  void Leave(Camera& camera);
  void Enter(Drawable& drawable);
  void Leave(Drawable& drawable);

 private:
  std::vector<Camera*> cameras_;
  std::vector<Drawable*> drawables_;
};

}  // namespace wrigglet
