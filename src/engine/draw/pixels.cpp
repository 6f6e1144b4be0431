#include "engine/draw/pixels.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace wrigglet {
namespace {

constexpr int kChannels = 4;
constexpr float kFull = 255;

std::size_t Offset(int width, int x, int y) {
  return (static_cast<std::size_t>(y) * width + x) * kChannels;
}

}  // namespace

Pixels Pixels::Blank(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(Offset(width, 0, height))};
}

Color Pixels::At(int x, int y) const {
  const std::size_t at = Offset(width, x, y);
  return Color(rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]) / kFull;
}

void Pixels::Set(int x, int y, Color color) {
  const Color bytes = glm::clamp(color, 0.0F, 1.0F) * kFull + 0.5F;
  for (int channel = 0; channel < kChannels; ++channel) {
    rgba[Offset(width, x, y) + channel] = static_cast<std::uint8_t>(bytes[channel]);
  }
}

void SavePng(const Pixels& pixels, const std::filesystem::path& file) {
  // SDL only reads the bytes, but has no surface for constant ones.
  auto* bytes = const_cast<std::uint8_t*>(pixels.rgba.data());
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bytes, pixels.width, pixels.height, kChannels * 8,
                                         pixels.width * kChannels, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace wrigglet
