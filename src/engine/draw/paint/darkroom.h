// Turns pictures into pixels, photographing models where it has to.
#pragma once

#include <optional>

#include "engine/draw/paint/asset_cache.h"
#include "engine/draw/paint/view_painter.h"
#include "engine/draw/picture.h"

namespace wrigglet {

class Darkroom {
 public:
  explicit Darkroom(ViewPainter& painter) : painter_(&painter) {}

  /// Null while the picture is being left out. It may change any OpenGL state.
  const Pixels* Develop(const Picture& picture, DrawList::Patience patience);
  void EndFrame();

 private:
  std::optional<Pixels> Photograph(const Portrait& portrait, DrawList::Patience patience);

  ViewPainter* painter_;
  AssetCache<std::optional<Pixels>> photographs_;
  /// A live frame takes only one photograph, so that a panel full of them does not stall the game.
  bool photographedThisFrame_ = false;
};

}  // namespace wrigglet
