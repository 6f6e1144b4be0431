/*
 * Journals attribution calls under readable names and passes a simulated deep link to the handler
 * given at the start.
 */
#include "services/attribution.h"

#include "engine/world/world.h"
#include "services/service_settings.h"

namespace wrigglet {
namespace {

std::string_view EventNameOf(std::string_view token) {
  const auto& tokens = World::Current().Service<ServiceSettings>().attributionEventTokens;
  // The entries run from name to token, so this searches the values and returns the key of the
  // first match.
  for (const auto& [name, known] : tokens) {
    if (known == token) return name;
  }
  return "event";
}

}  // namespace

void AttributionService::Start(AttributionConfig config) {
  config_ = std::move(config);
  Record("start");
}

void AttributionService::TrackEvent(std::string_view token, EventParameters callbackParameters) {
  Record(EventNameOf(token), std::move(callbackParameters));
}

void AttributionService::DeliverDeepLink(const std::string& link) const {
  // Before `Start`, or without a handler, the link is dropped.
  if (config_ && config_->onDeferredDeepLink) config_->onDeferredDeepLink(link);
}

}  // namespace wrigglet
