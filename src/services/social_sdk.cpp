/*
 * Journals app events whether or not `Initialize` has succeeded.
 */
#include "services/social_sdk.h"

#include <fmt/format.h>

namespace wrigglet {

void SocialSdk::Initialize(std::function<void()> onInitialized) {
  Request("Initialize").ContinueWith([this, onInitialized = std::move(onInitialized)](bool done) {
    if (!done) return;
    // Set first, so that `onInitialized` already finds `IsInitialized()` true.
    initialized_ = true;
    if (onInitialized) onInitialized();
  });
}

void SocialSdk::ActivateApp() { Record("activate_app"); }

void SocialSdk::LogAppEvent(std::string_view name, std::optional<float> value,
                            EventParameters parameters) {
  // Takes the place of a "value" that the caller put into `parameters`.
  if (value) parameters["value"] = fmt::to_string(*value);
  Record(name, std::move(parameters));
}

}  // namespace wrigglet
