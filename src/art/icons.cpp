#include "art/icons.h"

#include <map>
#include <memory>
#include <string>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

constexpr int kIconSide = 256;  // Pixels.

struct IconShelf {
  std::map<std::string, Picture, std::less<>> icons;
};

Pixels DrawSvg(const std::string& file) {
  const std::string svg = ReadAsset(file);
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
  if (!stream) throw AssetError(file, 0, "is empty");
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      IMG_LoadSizedSVG_RW(stream.get(), kIconSide, kIconSide), SDL_FreeSurface);
  if (!surface) throw AssetError(file, 0, IMG_GetError());

  Pixels pixels = Pixels::Blank(surface->w, surface->h);
  // SDL multiplies only ARGB, which has its opacity in the same byte as these RGBA pixels.
  SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                       surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels.rgba.data(),
                       surface->w * 4);
  return pixels;
}

}  // namespace

Picture Icon(std::string_view name) {
  auto& icons = World::Current().Service<IconShelf>().icons;
  if (const auto known = icons.find(name); known != icons.end()) return known->second;

  const std::string file = fmt::format("icons/{}.svg", name);
  if (!AssetExists(file)) throw AssetError(file, 0, "is missing");
  return icons[std::string(name)] = Picture(Deferred<Pixels>([file] { return DrawSvg(file); }));
}

}  // namespace wrigglet
