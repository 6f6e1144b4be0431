// Photographs models with the game's own renderer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/routes.h"
#include "engine/draw/graphics.h"
#include "engine/draw/renderer.h"
#include "engine/world/world.h"

namespace wrigglet {

struct Sitting {
  std::string model;
  /// How many pieces are gone, if the model is eaten.
  int eaten = 0;
  bool tintBands = false;
  /// Shows the meshes that the map and the icons use.
  bool small = false;
  /// The camera's pitch and yaw, close up. Without them it stands where it does in a level.
  std::optional<Vec2> angle;
  /// With routes, the picture takes in all the ground that is clear of the HUD.
  RouteLists routes;
};

struct Photograph {
  Pixels pixels;
  std::size_t triangles = 0;
};

class Studio {
 public:
  /// Pictures are squares of `side` pixels.
  explicit Studio(int side);

  Photograph Take(const Sitting& sitting);

 private:
  int side_;
  Graphics graphics_;
  World world_;
  Renderer renderer_;
};

/// Rows of equally large pictures as one.
Pixels MakeSheet(const std::vector<Pixels>& pictures, int columns);

}  // namespace wrigglet
