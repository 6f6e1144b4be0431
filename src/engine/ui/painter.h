// Draws the interface over the world, in a handful of draws.
#pragma once

#include <memory>

namespace wrigglet {

class Damage;
class Overlay;
struct PixelBox;
class World;

/// The state in which the interface is drawn, over what is there.
void UseInterfaceState();

/// It may exist only while a `Graphics` does.
class UiPainter {
 public:
  UiPainter();
  ~UiPainter();

  /// Works out what the interface shows, and adds to `damage`, which is of the play area, where
  /// that differs from what the last call found.
  void Prepare(World& world, Overlay& overlay, Damage& damage);
  /// What `Prepare` found, in `box` of the screen, which the scissors keep to. Again for each box.
  void Paint(World& world, Overlay& overlay, const PixelBox& box);
  /// Draws a speck of the next material into what is bound, with the state in which the interface
  /// is drawn, so that the driver compiles what the interface needs: see `Backstage`. False once
  /// every material has been drawn.
  bool RehearseNext();

 private:
  class Tools;

  std::unique_ptr<Tools> tools_;
};

}  // namespace wrigglet
