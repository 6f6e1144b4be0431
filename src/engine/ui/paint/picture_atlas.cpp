#include "engine/ui/paint/picture_atlas.h"

#include <algorithm>

namespace wrigglet {
namespace {

constexpr int kChannels = 4;
constexpr int kSmallestSide = 16;
/// With more texels than this to a pixel, a picture would shimmer.
constexpr float kMostTexelsPerPixel = 1.8F;

Pixels Halved(const Pixels& whole) {
  Pixels half = Pixels::Blank(whole.width / 2, whole.height / 2);
  const int row = whole.width * kChannels;
  auto out = half.rgba.begin();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (int channel = 0; channel < kChannels; ++channel) {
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

}  // namespace

std::optional<PictureAtlas::Patch> PictureAtlas::Find(const Picture& picture, Vec2 box,
                                                      Overlay& overlay) {
  auto known = entries_.find(picture.Id());
  if (known == entries_.end()) {
    Entry entry{.keptAlive = picture};
    entry.levels.push_back({overlay.Develop(picture)});
    known = entries_.emplace(picture.Id(), std::move(entry)).first;
  }
  Level& level = LevelFor(known->second, box);
  if (!level.patch) level.patch = Place(level.pixels);
  return level.patch;
}

void PictureAtlas::Enlarge() {
  if (texture_.Width() < kLargestSide) texture_ = gl::Texture(kLargestSide, kLargestSide);
  Clear();
}

void PictureAtlas::Clear() {
  entries_.clear();
  cursor_ = {0, 0};
  shelfHeight_ = 0;
  full_ = false;
}

PictureAtlas::Level& PictureAtlas::LevelFor(Entry& entry, Vec2 box) {
  for (std::size_t i = 0;; ++i) {
    const Pixels& pixels = entry.levels[i].pixels;
    const Vec2 density = Vec2(pixels.width, pixels.height) / box;
    if (std::max(density.x, density.y) <= kMostTexelsPerPixel ||
        std::min(pixels.width, pixels.height) <= kSmallestSide) {
      return entry.levels[i];
    }
    if (i + 1 == entry.levels.size()) entry.levels.push_back({Halved(pixels)});
  }
}

std::optional<PictureAtlas::Patch> PictureAtlas::Place(const Pixels& pixels) {
  const int side = texture_.Width();
  const Pixels bordered = Bordered(pixels);
  if (cursor_.x + bordered.width > side) {
    cursor_ = {0, cursor_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (bordered.width > side || cursor_.y + bordered.height > side) {
    full_ = true;
    return std::nullopt;
  }
  texture_.Write(cursor_.x, cursor_.y, bordered);
  const Vec2 topLeft = cursor_ + 1;
  const Vec2 size{pixels.width, pixels.height};
  cursor_.x += bordered.width;
  shelfHeight_ = std::max(shelfHeight_, bordered.height);
  return Patch{.uvLow = (topLeft + Vec2(0, size.y)) / static_cast<float>(side),
               .uvHigh = (topLeft + Vec2(size.x, 0)) / static_cast<float>(side),
               .size = size};
}

}  // namespace wrigglet
