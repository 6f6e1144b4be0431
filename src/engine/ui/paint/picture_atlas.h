// One texture for all the pictures on show, each at about the size at which it is shown.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/draw/gl/objects.h"
#include "engine/draw/overlay.h"
#include "engine/draw/picture.h"

namespace wrigglet {

class PictureAtlas {
 public:
  struct Patch {
    Vec2 uvLow;  ///< Of the picture's bottom left corner.
    Vec2 uvHigh;
    Vec2 size;  ///< In texels.
  };

  /// The picture, fit for showing in a box of so many pixels. Nothing when the atlas is full.
  std::optional<Patch> Find(const Picture& picture, Vec2 box, Overlay& overlay);

  bool IsFull() const { return full_; }
  /// Both forget every picture, which spoils the patches found so far.
  void Clear();
  void Enlarge();
  const gl::Texture& GetTexture() const { return texture_; }

 private:
  /// Without a GPU the larger one takes a tenth of a second to make, so it waits until it is
  /// needed.
  static constexpr int kFirstSide = 1024;
  static constexpr int kLargestSide = 2048;

  struct Level {
    Pixels pixels;
    std::optional<Patch> patch;
  };

  struct Entry {
    Picture keptAlive;
    std::vector<Level> levels;  ///< Each half the size of the one before.
  };

  static Level& LevelFor(Entry& entry, Vec2 box);
  std::optional<Patch> Place(const Pixels& pixels);

  gl::Texture texture_{kFirstSide, kFirstSide};
  std::unordered_map<const void*, Entry> entries_;
  glm::ivec2 cursor_{0};
  int shelfHeight_ = 0;
  bool full_ = false;
};

}  // namespace wrigglet
