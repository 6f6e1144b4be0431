// Any text as the remote file, read by keys of every type.
#include <optional>

#include "core/config/remote_config.h"
#include "engine/world/world.h"
#include "fuzz/harness.h"

namespace wrigglet {

void Fuzz(std::string_view input) {
  World world(kFuzzSeed, [] { return kFuzzClock; });
  auto& file = world.Service<RemoteConfigFile>();
  file.SetText(std::string(input));
  const std::optional<RemoteTexts>& values = file.Values();
  if (!values) return;

  const RemoteDefaults texts(values->begin(), values->end());
  world.Service<RemoteConfigService>().SetDefaults(texts);
  UseDefaultRemoteConfig();
  GeneralRemoteConfig().After();
  EnvironmentCostRemoteConfig().After();
  HungerTimeRemoteConfig().After();
  EarningRemoteConfig().After();
}

}  // namespace wrigglet
