// One texture for all the pictures on show, each at about the size at which it is shown.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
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

  /// Lets go of the pixels of every picture not found since the last call, which are made again if
  /// it is shown at a size that the texture lacks, and forgets the pictures that nobody holds. So
  /// the atlas keeps pixels only of what is on show, however many pictures a game shows in turn.
  void LetGoOfUnshown();

  bool IsFull() const { return full_; }
  /// Both forget every picture, which spoils the patches found so far.
  void Clear();
  void Enlarge();
  const gl::Texture& GetTexture() const { return texture_; }
  /// Of pixels that are kept outside the texture.
  std::size_t BytesHeld() const;

 private:
  /// Without a GPU the larger one takes a tenth of a second to make, so it waits until it is
  /// needed.
  static constexpr int kFirstSide = 1024;
  static constexpr int kLargestSide = 2048;

  struct Level {
    explicit Level(Pixels made) : size(made.width, made.height), pixels(std::move(made)) {}

    glm::ivec2 size;
    /// Only until it is in the texture. Pictures take megabytes, and most are shown at one size.
    std::optional<Pixels> pixels;
    std::optional<Patch> patch;
  };

  struct Entry {
    /// Keeps the picture's address from being reused while it is known here, without keeping
    /// what it shows.
    std::weak_ptr<const Picture::Source> identity;
    /// Each half the size of the one before. The last holds its pixels unless it is the smallest.
    std::vector<Level> levels;
    bool shown = false;
  };

  /// The level's pixels, made again from the picture if they were let go.
  static const Pixels& PixelsOf(Entry& entry, std::size_t level, const Picture& picture,
                                Overlay& overlay);
  /// Its index.
  static std::size_t LevelFor(Entry& entry, Vec2 box, const Picture& picture, Overlay& overlay);
  /// Lets the level's pixels go, but makes the level below first, for when the picture shrinks.
  static void Placed(Entry& entry, std::size_t level);
  std::optional<Patch> Place(const Pixels& pixels);

  gl::Texture texture_{kFirstSide, kFirstSide};
  std::unordered_map<const void*, Entry> entries_;
  glm::ivec2 cursor_{0};
  int shelfHeight_ = 0;
  bool full_ = false;
};

}  // namespace wrigglet
