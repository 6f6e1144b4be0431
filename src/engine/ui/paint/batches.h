// Sorts the interface's triangles into as few draws as their overlaps allow.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace wrigglet {

/// Each has a small shader of its own: without a GPU, one shader for all pays for all three.
enum class UiMaterial { Box, Picture, Text };

/// Colours are multiplied by their opacity.
struct UiVertex {
  Vec2 position;  ///< In pixels from the centre of the screen.
  Vec4 spot;      ///< A box: the point and its half size. Otherwise: where in the atlas.
  Vec4 shape;     ///< A box: radius, outline, ring, sharpness. A letter: threshold, sharpness.
  Color color;
  Color outlineColor;

  bool operator==(const UiVertex&) const = default;
};

struct UiTriangle {
  UiMaterial material = UiMaterial::Box;
  std::array<UiVertex, 3> corners;

  bool operator==(const UiTriangle&) const = default;
};

class UiBatches {
 public:
  struct Area {
    Vec2 low;
    Vec2 high;
  };

  struct Batch {
    UiMaterial material = UiMaterial::Box;
    std::vector<UiVertex> vertices;
    std::vector<Area> areas;
  };

  void Clear() {
    used_ = 0;
    inOrder_.clear();
  }
  /// The triangles will appear over everything added before them.
  void Add(UiMaterial material, std::span<const UiVertex> triangles);
  /// In the order in which to draw them.
  std::span<const Batch> All() const { return {batches_.data(), used_}; }
  /// Hands over every triangle in the order in which it was added, and keeps the memory of `list`
  /// for the next frame. The batches keep that order wherever triangles overlap, so it is this
  /// order that decides each pixel.
  void TakeInOrder(std::vector<UiTriangle>& list) {
    std::swap(list, inOrder_);
    inOrder_.clear();
  }

 private:
  Batch& EarliestFor(UiMaterial material, const Area& area);

  std::vector<Batch> batches_;  // Kept from frame to frame for their memory.
  std::size_t used_ = 0;
  std::vector<UiTriangle> inOrder_;
};

}  // namespace wrigglet
