/*
 * Points services of the current world at their files, so it has to be called while the world that
 * should have them is current, and another world needs a call of its own.
 */
#include "services/attach_services.h"

#include "engine/world/world.h"
#include "services/event_journal.h"
#include "services/remote_config.h"
#include "services/service_settings.h"

namespace wrigglet {

void AttachServices(const DataFolder& folder, const std::filesystem::path& remoteConfig) {
  World& world = World::Current();
  world.Service<PersistentData>().path = folder.Path();
  world.Service<ServiceSettings>().Override(folder.File("settings.json"));
  world.Service<EventJournal>().AttachFile(folder.File("events.jsonl"));
  world.Service<RemoteConfigFile>().Attach(remoteConfig.empty() ? folder.File("remote-config.json")
                                                                : remoteConfig);
}

}  // namespace wrigglet
