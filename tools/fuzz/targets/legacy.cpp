// Any text as the legacy save. What is accepted is written again and copied to the store.
#include "core/config/remote_config.h"
#include "core/state/legacy_save.h"
#include "engine/world/world.h"
#include "fuzz/harness.h"

namespace wrigglet {

void Fuzz(std::string_view input) {
  const std::optional<PlayerDetails> details = PlayerDetails::FromJson(input);
  if (!details) return;
  details->ToJson();

  const World world(kFuzzSeed, [] { return kFuzzClock; });
  UseDefaultRemoteConfig();
  details->CopyToStore();
}

}  // namespace wrigglet
