// Where a picture that is kept from frame to frame has to be painted again.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/ext/vector_int2.hpp>

namespace wrigglet {

/// The pixels from `low` up to `high`, which is left out, counted from the bottom left as OpenGL
/// does.
struct PixelBox {
  glm::ivec2 low{0};
  glm::ivec2 high{0};

  bool IsEmpty() const { return high.x <= low.x || high.y <= low.y; }
  std::int64_t Area() const;
  /// The smallest box that holds both.
  PixelBox Joined(const PixelBox& other) const;
  /// The part that lies in `other`.
  PixelBox Within(const PixelBox& other) const;
  glm::ivec2 Size() const { return high - low; }

  bool operator==(const PixelBox&) const = default;
};

/// Gathers boxes that have changed into a few that are cheap to paint. Without a GPU each pixel
/// painted costs, and so does each box, since all that might touch it is drawn again.
class Damage {
 public:
  /// What a picture is made of, as far as painting it in parts goes.
  struct Costs {
    /// What painting a box costs beyond its pixels, as so many pixels.
    std::int64_t box = 0;
    std::size_t mostBoxes = 1;
  };

  /// Starts again on a picture of that size, keeping the memory.
  void Reset(glm::ivec2 size, const Costs& costs);

  void Add(const PixelBox& box);
  void AddWhole() { whole_ = true; }

  bool IsEmpty() const { return !whole_ && added_.empty(); }
  /// At most `Costs::mostBoxes` boxes, none overlapping another, that cover all that was added, or
  /// the whole picture when they would cover most of it.
  std::span<const PixelBox> Boxes();
  bool IsWhole();

  glm::ivec2 Size() const { return size_; }

 private:
  void Gather();
  void MarkCells();
  void ListRuns();
  void MergeBoxes();

  glm::ivec2 size_{0};
  glm::ivec2 cells_{0};
  Costs costs_;
  bool whole_ = false;
  bool gathered_ = false;
  std::vector<PixelBox> added_;
  std::vector<std::uint8_t> marked_;
  std::vector<PixelBox> boxes_;
};

}  // namespace wrigglet
