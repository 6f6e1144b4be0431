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

  /// Asks for what is on the stage now to be shown once its scenery is painted, a part a frame,
  /// with the last frame shown again meanwhile: for a cut from a picture that hides what it cuts
  /// from, such as a zoom into a blur, to a view that has to be painted anew.
  void HoldCut() { ++heldCuts_; }
  int HeldCuts() const { return heldCuts_; }

 private:
  std::vector<Camera*> cameras_;
  std::vector<Drawable*> drawables_;
  int heldCuts_ = 0;
};

}  // namespace wrigglet
