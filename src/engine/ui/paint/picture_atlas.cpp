/*
 * Copies pictures into one texture, shelf by shelf, each at the halving that suits its box. Find
 * has the overlay develop a picture that is new, picks a level and places it if it has no patch
 * yet. Room in the texture is won back only by Clear, after which every picture must be found
 * again. Find sets the `shown` marks, Clear reads them and LetGoOfUnshown resets them, so in a
 * frame that needs both, Clear goes first.
 */
#include "engine/ui/paint/picture_atlas.h"

#include <algorithm>

namespace wrigglet {
namespace {

constexpr int kChannels = 4;
constexpr int kSmallestSide = 16;
/// With more texels than this to a pixel, a picture would shimmer.
constexpr float kMostTexelsPerPixel = 1.8F;

// Averages each two by two texels. An odd last row or column is dropped: 5 texels across become 2.
Pixels Halved(const Pixels& whole) {
  Pixels half = Pixels::Blank(whole.width / 2, whole.height / 2);
  const int row = whole.width * kChannels;
  auto out = half.rgba.begin();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (int channel = 0; channel < kChannels; ++channel) {
        // The 2 rounds to the nearest: 1, 2, 2 and 2 add up to 7, and 9 / 4 gives 2.
        const auto* in = &whole.rgba[2 * (y * row + x * kChannels) + channel];
        *out++ = (in[0] + in[kChannels] + in[row] + in[row + kChannels] + 2) / 4;
      }
    }
  }
  return half;
}

/// A clear texel all round keeps its neighbours in the atlas from bleeding in.
Pixels Bordered(const Pixels& pixels) {
  Pixels bordered = Pixels::Blank(pixels.width + 2, pixels.height + 2);
  const int row = pixels.width * kChannels;
  for (int y = 0; y < pixels.height; ++y) {
    const int from = y * row;
    const int to = ((y + 1) * bordered.width + 1) * kChannels;
    std::copy_n(&pixels.rgba[from], row, &bordered.rgba[to]);
  }
  return bordered;
}

// Goes by the shorter side. Only larger pictures are halved, so no side falls below 8.
bool IsSmallest(glm::ivec2 size) { return std::min(size.x, size.y) <= kSmallestSide; }

}  // namespace

std::optional<PictureAtlas::Patch> PictureAtlas::Find(const Picture& picture, Vec2 box,
                                                      Overlay& overlay) {
  auto known = entries_.find(picture.Id());
  if (known == entries_.end()) {
    Entry entry{.identity = picture.Identity()};
    entry.levels.emplace_back(overlay.Develop(picture));
    known = entries_.emplace(picture.Id(), std::move(entry)).first;
  }
  Entry& entry = known->second;
  // Set even if placing fails below, so that Clear still counts the picture as on show.
  entry.shown = true;
  // An index and not a reference, since adding a level may move the others in memory.
  const std::size_t index = LevelFor(entry, box, picture, overlay);
  if (!entry.levels[index].patch) {
    entry.levels[index].patch = Place(PixelsOf(entry, index, picture, overlay));
    if (entry.levels[index].patch) Placed(entry, index);
  }
  return entry.levels[index].patch;
}

std::size_t PictureAtlas::BytesHeld() const {
  std::size_t bytes = 0;
  for (const auto& [id, entry] : entries_) {
    for (const Level& level : entry.levels) bytes += level.pixels ? level.pixels->rgba.size() : 0;
  }
  return bytes;
}

// Patches stay, so a picture that comes back at the same size needs no pixels. Those of forgotten
// pictures keep their room in the texture until the next Clear.
void PictureAtlas::LetGoOfUnshown() {
  std::erase_if(entries_, [](const auto& known) { return known.second.identity.expired(); });
  for (auto& [id, entry] : entries_) {
    if (!entry.shown) {
      for (Level& level : entry.levels) level.pixels.reset();
    }
    entry.shown = false;
  }
}

void PictureAtlas::Enlarge() {
  // The new texture holds none of the old patches, hence the Clear. When it is already at its
  // largest, clearing is all that happens.
  if (texture_.Width() < kLargestSide) texture_ = gl::Texture(kLargestSide, kLargestSide);
  Clear();
}

void PictureAtlas::Clear() {
  // What is on show is placed again straight after, and a drawing that was handed over is drawn
  // again: side by side on the workers rather than one after another in this frame.
  for (const auto& [id, entry] : entries_) {
    if (const Picture picture = Picture::Held(entry.identity); picture && entry.shown) {
      picture.MakeSoon();
    }
  }
  entries_.clear();
  cursor_ = {0, 0};
  shelfHeight_ = 0;
  full_ = false;
}

// Climbs to the nearest larger level that still has pixels, or to the picture itself, and halves
// its way back down. It must not add levels, because references into them are held across the
// recursion.
const Pixels& PictureAtlas::PixelsOf(Entry& entry, std::size_t level, const Picture& picture,
                                     Overlay& overlay) {
  std::optional<Pixels>& pixels = entry.levels[level].pixels;
  if (!pixels) {
    pixels = level == 0 ? overlay.Develop(picture)
                        : Halved(PixelsOf(entry, level - 1, picture, overlay));
  }
  return *pixels;
}

// Takes the first level that is coarse enough on both axes, adding levels as it goes. For a 400
// texel square in a 100 pixel box the densities are 4, 2 and 1, so it is level 2.
std::size_t PictureAtlas::LevelFor(Entry& entry, Vec2 box, const Picture& picture,
                                   Overlay& overlay) {
  for (std::size_t i = 0;; ++i) {
    const glm::ivec2 size = entry.levels[i].size;
    const Vec2 density = Vec2(size) / box;
    if (std::max(density.x, density.y) <= kMostTexelsPerPixel || IsSmallest(size)) return i;
    if (i + 1 == entry.levels.size()) {
      entry.levels.emplace_back(Halved(PixelsOf(entry, i, picture, overlay)));
    }
  }
}

void PictureAtlas::Placed(Entry& entry, std::size_t level) {
  const bool isLast = level + 1 == entry.levels.size();
  if (isLast && !IsSmallest(entry.levels[level].size)) {
    // Halved while the pixels are still here; afterwards the picture would have to be developed
    // again.
    entry.levels.emplace_back(Halved(*entry.levels[level].pixels));
  }
  entry.levels[level].pixels.reset();
}

// Fills shelves from left to right. On a side of 1024 with the cursor at 1000, a picture 30 wide
// takes 32 with its border and so starts a new shelf, below the tallest picture of the last.
std::optional<PictureAtlas::Patch> PictureAtlas::Place(const Pixels& pixels) {
  const int side = texture_.Width();
  const Pixels bordered = Bordered(pixels);
  if (cursor_.x + bordered.width > side) {
    cursor_ = {0, cursor_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (bordered.width > side || cursor_.y + bordered.height > side) {
    // Stays set until Clear, even if a smaller picture still finds room later.
    full_ = true;
    return std::nullopt;
  }
  texture_.Write(cursor_.x, cursor_.y, bordered);
  // Steps over the clear border, which must not be shown as part of the picture.
  const Vec2 topLeft = cursor_ + 1;
  const Vec2 size{pixels.width, pixels.height};
  cursor_.x += bordered.width;
  shelfHeight_ = std::max(shelfHeight_, bordered.height);
  // The top row is written first, so the picture's bottom has the larger v.
  return Patch{.uvLow = (topLeft + Vec2(0, size.y)) / static_cast<float>(side),
               .uvHigh = (topLeft + Vec2(size.x, 0)) / static_cast<float>(side),
               .size = size};
}

}  // namespace wrigglet
