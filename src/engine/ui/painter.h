// Draws the interface over the world, in a handful of draws.
#pragma once

#include <memory>

namespace wrigglet {

class Overlay;
class World;

/// It may exist only while a `Graphics` does.
class UiPainter {
 public:
  UiPainter();
  ~UiPainter();

  void Paint(World& world, Overlay& overlay);

 private:
  class Tools;

  std::unique_ptr<Tools> tools_;
};

}  // namespace wrigglet
