// A picture in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/math.h"

namespace wrigglet {

/// Four bytes a pixel, top row first. Red, green and blue are already multiplied by the opacity, so
/// that edges stay clean when the picture is scaled.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  /// All clear.
  static Pixels Blank(int width, int height);

  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
};

/// The picture with a line of `width` pixels around whatever is opaque in it.
Pixels Outlined(const Pixels& pixels, int width, Color color);

/// Throws `std::runtime_error` if the file cannot be written.
void SavePng(const Pixels& pixels, const std::filesystem::path& file);

}  // namespace wrigglet
