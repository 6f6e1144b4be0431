/*
 * Draws letters on demand into one atlas, as distances to their edges instead of plain coverage.
 * Find looks a letter up or has Make render it with SDL_ttf, turn its coverage into signed
 * distances and pack them on the current shelf. The distances are computed on a finer grid and
 * averaged down to texels. AddLetters does the same work ahead of need, a limited number of
 * letters a call. A place in the atlas, once given, is not used again.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include <SDL_ttf.h>
#include <fmt/core.h>

namespace wrigglet {
namespace {

constexpr int kTexelsPerEm = 64;
/// Letters are drawn this many times finer than they are kept.
constexpr int kFineness = 2;
constexpr int kPixelsPerEm = kTexelsPerEm * kFineness;
// In fine pixels: the reach, and one texel to spare for what rounding down loses.
constexpr int kMargin = static_cast<int>(Font::kReach * kPixelsPerEm) + kFineness;
constexpr float kFar = 1e9F;
/// The letters of the Latin alphabet, figures and the marks on a keyboard, most used first.
constexpr std::u32string_view kCommonLetters =
    U" etaoinsrhldcumfpgwybvkxjqz0123456789.%ETAOINSRHLDCUMFPGWYBVKXJQZ,:!?'-+/"
    U"$()&#*@\\\"<>=_;[]{}|~^`";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Grid {
  glm::ivec2 size;
  std::vector<float> cells = std::vector<float>(static_cast<std::size_t>(size.x) * size.y);

  float& At(int x, int y) { return cells[y * size.x + x]; }
};

/// Gives each cell the least of (another cell's value + the squared way to it) along one axis.
/// Nothing beyond the margin matters, which keeps the search short.
Grid Spread(Grid from, glm::ivec2 axis) {
  Grid to{from.size};
  for (int y = 0; y < from.size.y; ++y) {
    for (int x = 0; x < from.size.x; ++x) {
      const int along = x * axis.x + y * axis.y;
      const int length = from.size.x * axis.x + from.size.y * axis.y;
      float least = from.At(x, y);
      // Cells are never negative, so once the squared step reaches the least so far, no farther
      // cell can beat it.
      for (int step = 1; step <= kMargin && static_cast<float>(step * step) < least; ++step) {
        const auto way = static_cast<float>(step * step);
        if (along >= step)
          least = std::min(least, from.At(x - step * axis.x, y - step * axis.y) + way);
        if (along + step < length) {
          least = std::min(least, from.At(x + step * axis.x, y + step * axis.y) + way);
        }
      }
      to.At(x, y) = least;
    }
  }
  return to;
}

/// Squared distances to the ink (`toInk`) or to the paper; a partly covered pixel holds the edge.
Grid SquaredDistances(Grid coverage, bool toInk) {
  for (float& cell : coverage.cells) {
    const float share = toInk ? cell : 1 - cell;
    // A pixel at least half covered gives gap 0, and one covered by a quarter gives 0.25 pixels.
    // With no cover the edge lies in some other pixel, so the cell starts at kFar and Spread finds
    // the way.
    const float gap = std::max(0.F, 0.5F - share);
    cell = share == 0 ? kFar : gap * gap;
  }
  // A pass along rows and one along columns add up to the straight-line distance squared: 3 across
  // and 4 down make 9 + 16 = 25.
  return Spread(Spread(std::move(coverage), {1, 0}), {0, 1});
}

/// Pixels from the letter's edge, positive inside.
Grid SignedDistances(const Grid& coverage) {
  const Grid toInk = SquaredDistances(coverage, true);
  Grid distances = SquaredDistances(coverage, false);
  for (std::size_t i = 0; i < distances.cells.size(); ++i) {
    distances.cells[i] = std::sqrt(distances.cells[i]) - std::sqrt(toInk.cells[i]);
  }
  return distances;
}

// The window may reach past the surface, as its margin does, and cells out there stay 0. Rows lie
// pitch bytes apart, which can be more than the width.
Grid CoverageOf(const SDL_Surface& surface, glm::ivec2 corner, glm::ivec2 size) {
  Grid coverage{size};
  const auto* bytes = static_cast<const std::uint8_t*>(surface.pixels);
  for (int y = std::max(0, corner.y); y < std::min(surface.h, corner.y + size.y); ++y) {
    for (int x = std::max(0, corner.x); x < std::min(surface.w, corner.x + size.x); ++x) {
      coverage.At(x - corner.x, y - corner.y) =
          static_cast<float>(bytes[y * surface.pitch + x]) / 255;
    }
  }
  return coverage;
}

// Averages a block of fine pixels and maps the distance to a byte: the edge gives 0.5 and so 128,
// Font::kReach ems or more inside gives 255, and as far outside gives 0.
std::uint8_t Texel(Grid& distances, int x, int y) {
  float sum = 0;
  for (int i = 0; i < kFineness * kFineness; ++i) {
    sum += distances.At(x * kFineness + i % kFineness, y * kFineness + i / kFineness);
  }
  const float ems = sum / (kFineness * kFineness * kPixelsPerEm);
  return static_cast<std::uint8_t>(
      std::lround(255 * std::clamp(0.5F + 0.5F * ems / Font::kReach, 0.F, 1.F)));
}

}  // namespace

struct Font::Face {
  Face() {
    TTF_Init();
    font = TTF_OpenFont(WRIGGLET_FONT_FILE, kPixelsPerEm);
    if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    // The font has to be closed while the library is still running.
    TTF_CloseFont(font);
    TTF_Quit();
  }

  TTF_Font* font;
};

Font::Font() : face_(std::make_unique<Face>()), atlas_(std::size_t{kAtlasSide} * kAtlasSide) {
  if (face_->font == nullptr) {
    throw std::runtime_error(fmt::format("{}: {}", WRIGGLET_FONT_FILE, TTF_GetError()));
  }
}

Font::~Font() = default;

const Glyph& Font::Find(char32_t letter) {
  if (const auto known = glyphs_.find(letter); known != glyphs_.end()) return known->second;
  const bool provided = TTF_GlyphIsProvided32(face_->font, letter) != 0;
  // A letter the font lacks is kept under its own key with the look of a question mark, so the
  // font is asked about it once.
  return glyphs_[letter] = Make(provided ? letter : U'?');
}

bool Font::AddCommonLetters(int most) { return AddLetters(kCommonLetters, most); }

bool Font::AddLetters(std::u32string_view letters, int most) {
  for (const char32_t letter : letters) {
    if (glyphs_.contains(letter)) continue;
    // Counts new letters alone: with most at 2 and three missing, two are added and the third
    // returns true, as work is left.
    if (most-- == 0) return true;
    Find(letter);
  }
  return false;
}

Glyph Font::Make(char32_t letter) {
  glm::ivec2 low{0};
  glm::ivec2 high{0};
  int advance = 0;
  TTF_GlyphMetrics32(face_->font, letter, &low.x, &high.x, &low.y, &high.y, &advance);
  Glyph glyph{.advance = static_cast<float>(advance) / kPixelsPerEm};

  const glm::ivec2 texels = (high - low + 2 * kMargin) / kFineness;
  if (cursor_.x + texels.x > kAtlasSide) {
    cursor_ = {0, cursor_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  // A shaded surface's palette indices are its coverage.
  const Surface surface(
      TTF_RenderGlyph32_Shaded(face_->font, letter, {255, 255, 255, 255}, {0, 0, 0, 255}),
      SDL_FreeSurface);
  // A letter without ink, such as a space, or one that no longer fits keeps its advance and takes
  // up no room in the atlas.
  if (!surface || high.y == low.y || cursor_.y + texels.y > kAtlasSide) return glyph;

  const int ascent = TTF_FontAscent(face_->font);
  // Surface rows run down from the ascent, while the metrics count up from the baseline, so the
  // ink's top row is ascent - high.y.
  const glm::ivec2 ink{std::max(0, low.x), std::max(0, ascent - high.y)};
  Grid distances = SignedDistances(CoverageOf(*surface, ink - kMargin, texels * kFineness));
  for (int y = 0; y < texels.y; ++y) {
    for (int x = 0; x < texels.x; ++x) {
      atlas_[(cursor_.y + y) * kAtlasSide + cursor_.x + x] = Texel(distances, x, y);
    }
  }

  const Vec2 topLeft = Vec2(low.x - kMargin, high.y + kMargin) / float{kPixelsPerEm};
  const Vec2 size = Vec2(texels) / float{kTexelsPerEm};
  glyph.low = topLeft - Vec2(0, size.y);
  glyph.high = topLeft + Vec2(size.x, 0);
  // Atlas rows run downward too, so the glyph's low corner takes the larger v.
  glyph.uvLow = Vec2(cursor_.x, cursor_.y + texels.y) / float{kAtlasSide};
  glyph.uvHigh = Vec2(cursor_.x + texels.x, cursor_.y) / float{kAtlasSide};
  cursor_.x += texels.x;
  shelfHeight_ = std::max(shelfHeight_, texels.y);
  return glyph;
}

}  // namespace wrigglet
