/*
 * Checks the tags of an SVG text by hand, then lets SDL_image draw it and returns the picture with
 * premultiplied alpha. CheckTags runs before the reader sees the text, so a tag that is cut off or
 * left open ends in an AssetError with its line. The stream and the surface live only until the
 * pixels are converted.
 */
#include "art/svg.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/base/assets.h"

namespace wrigglet {
namespace {

constexpr int kSide = 256;  // Pixels.

/// The SVG reader draws whatever it can make of a broken file, so the tags are checked first.
void CheckTags(std::string_view svg, const std::string& file) {
  const auto fail = [&](std::size_t place, std::string_view problem) {
    const auto line = std::ranges::count(svg.substr(0, place), '\n') + 1;
    throw AssetError(file, static_cast<int>(line), problem);
  };
  std::vector<std::string_view> open;
  std::size_t end = 0;
  for (std::size_t start = svg.find('<'); start != svg.npos; start = svg.find('<', end)) {
    end = svg.find_first_of("<>", start + 1);
    if (end == svg.npos || svg[end] == '<') fail(start, "this < is never closed");
    const std::string_view tag = svg.substr(start + 1, end - start - 1);
    const std::string_view name = tag.substr(0, tag.find_first_of(" \t\r\n"));
    if (tag.starts_with('!') || tag.starts_with('?')) continue;
    if (std::ranges::count(tag, '"') % 2 != 0) fail(start, "a quotation mark is missing");
    if (tag.starts_with('/')) {
      // For `</g>` the name is `/g`, so the slash is cut off before it is compared with the
      // innermost open tag.
      if (open.empty() || open.back() != name.substr(1)) fail(start, "this tag closes nothing");
      open.pop_back();
    } else if (!tag.ends_with('/')) {
      open.push_back(name);
    }
  }
  // Any closed tag puts `end` at 1 or later, so 0 means that no `<` was found.
  if (end == 0) fail(0, "there is no <svg>");
  if (!open.empty()) fail(svg.size() - 1, fmt::format("</{}> is missing", open.back()));
}

}  // namespace

Pixels DrawSvg(std::string_view svg, const std::string& file) {
  CheckTags(svg, file);
  // The stream reads straight from `svg` without a copy, and the loader leaves it open for this
  // pointer to close.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      IMG_LoadSizedSVG_RW(stream.get(), kSide, kSide), SDL_FreeSurface);
  if (!surface) throw AssetError(file, 0, IMG_GetError());

  Pixels pixels = Pixels::Blank(surface->w, surface->h);
  // SDL multiplies only ARGB, which has its opacity in the same byte as these RGBA pixels.
  SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                       surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels.rgba.data(),
                       surface->w * 4);
  return pixels;
}

}  // namespace wrigglet
