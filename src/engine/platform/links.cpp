/*
 * Checks an address, remembers it among the latest ones and hands it to the browser, if one is
 * attached.
 */
#include "engine/platform/links.h"

#include <algorithm>

#include <SDL.h>

#include "engine/base/log.h"

namespace wrigglet {
namespace {

constexpr std::size_t kRemembered = 16;

bool HasScheme(std::string_view address, std::string_view scheme) {
  return address.size() > scheme.size() &&
         SDL_strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
}

bool IsWebAddress(std::string_view address) {
  // As an unsigned value, a byte from 128 up passes instead of counting as negative.
  const auto isVisible = [](unsigned char letter) { return letter > ' ' && letter != '\x7f'; };
  return (HasScheme(address, "http://") || HasScheme(address, "https://")) &&
         std::ranges::all_of(address, isVisible);
}

}  // namespace

void Links::Open(std::string_view address) {
  if (address.empty()) return;
  if (!IsWebAddress(address)) {
    LogWarning("Not opening a link that is not an http or https address");
    return;
  }
  // With 16 remembered, the oldest makes room for the new one.
  if (opened_.size() == kRemembered) opened_.erase(opened_.begin());
  opened_.emplace_back(address);
  if (browser_) browser_(opened_.back());
}

void OpenInSystemBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) LogWarning("Cannot open {}: {}", address, SDL_GetError());
}

}  // namespace wrigglet
