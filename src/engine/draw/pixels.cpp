/*
 * Reads and writes a picture's bytes as colours from 0 to 1, draws an outline around its shapes
 * and saves it as a PNG through SDL. Offset gives the place of each pixel for all of these, and
 * checks no bounds.
 */
#include "engine/draw/pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace wrigglet {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;
constexpr float kFull = 255;

std::size_t Offset(int width, int x, int y) {
  // Widened before multiplying, so a large picture does not overflow an int. At width 10, pixel
  // (3, 2) starts at (20 + 3) * 4 = 92.
  return (static_cast<std::size_t>(y) * width + x) * kChannels;
}

}  // namespace

Pixels Pixels::Blank(int width, int height) {
  // The offset of the row after the last is the size in bytes.
  return {width, height, std::vector<std::uint8_t>(Offset(width, 0, height))};
}

Color Pixels::At(int x, int y) const {
  const std::size_t at = Offset(width, x, y);
  return Color(rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]) / kFull;
}

void Pixels::Set(int x, int y, Color color) {
  // The cast cuts off fractions, so adding a half rounds: 0.5 becomes 127.5, then 128. The clamp
  // keeps the sum at 255.5 or less, which still fits a byte.
  const Color bytes = glm::clamp(color, 0.0F, 1.0F) * kFull + 0.5F;
  for (int channel = 0; channel < kChannels; ++channel) {
    rgba[Offset(width, x, y) + channel] = static_cast<std::uint8_t>(bytes[channel]);
  }
}

Pixels Outlined(const Pixels& pixels, int width, Color color) {
  constexpr int kDirections = 16;
  std::array<glm::ivec2, kDirections> around{};
  for (int i = 0; i < kDirections; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kDirections;
    around.at(i) = glm::round(Vec2(std::cos(angle), std::sin(angle)) * static_cast<float>(width));
  }

  // The line goes into a copy while `pixels` is read, or it would grow from its own pixels.
  Pixels outlined = pixels;
  const glm::ivec2 last{pixels.width - 1, pixels.height - 1};
  for (int y = 0; y <= last.y; ++y) {
    for (int x = 0; x <= last.x; ++x) {
      const Color own = pixels.At(x, y);
      if (own.a >= 1) continue;
      std::uint8_t cover = 0;
      for (const glm::ivec2 offset : around) {
        const glm::ivec2 near = glm::clamp(glm::ivec2(x, y) + offset, glm::ivec2(0), last);
        cover = std::max(cover, pixels.rgba[Offset(pixels.width, near.x, near.y) + kAlpha]);
      }
      // The line lies under the pixel's own colour and fills only what that leaves clear: own
      // opacity 0.25 beside a full neighbour gives 0.25 + 0.75 = 1 with an opaque line.
      if (cover > 0)
        outlined.Set(x, y, own + color * (static_cast<float>(cover) / kFull) * (1 - own.a));
    }
  }
  return outlined;
}

void SavePng(const Pixels& pixels, const std::filesystem::path& file) {
  // SDL only reads the bytes, but has no surface for constant ones.
  auto* bytes = const_cast<std::uint8_t*>(pixels.rgba.data());
  // The surface borrows the bytes, so `pixels` has to outlive it; freeing it leaves them alone.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bytes, pixels.width, pixels.height, kChannels * 8,
                                         pixels.width * kChannels, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace wrigglet
