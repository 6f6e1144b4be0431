// Draws the interface over the world, in a handful of draws.
#pragma once

#include <memory>

namespace wrigglet {

class Overlay;
class World;

/// The state in which the interface is drawn, over what is there.
void UseInterfaceState();

/// It may exist only while a `Graphics` does.
class UiPainter {
 public:
  UiPainter();
  ~UiPainter();

  void Paint(World& world, Overlay& overlay);
  /// Draws a speck of each material into what is bound, with the state in which the interface is
  /// drawn, so that the driver compiles what the interface needs: see `Backstage`.
  void Rehearse();

 private:
  class Tools;

  std::unique_ptr<Tools> tools_;
};

}  // namespace wrigglet
