/*
 * Ties one run of the world to a data folder: building it opens the log, makes the world and reads
 * the save, each step then polls the save for changes, and a pause flushes it. The free functions
 * work on the current world, so one must exist before they are called.
 */
#include "app/launch.h"

#include <utility>

#include "core/game_data.h"
#include "core/init_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "scenes/game_scene.h"
#include "scenes/startup_scene.h"
#include "services/attach_services.h"

namespace wrigglet {

void LoadStartupScene() {
  World& world = World::Current();
  world.AddScene(BuildStartupScene);
  world.AddScene(BuildGameScene);
  world.LoadScene(kStartupSceneIndex);
}

bool IsFirstScreenBuilt() {
  if (World::Current().SceneIndex() != kGameSceneIndex) return false;
  const GameData& data = GameData::Instance();
  return data.isMainScreen || data.curBaseDecay;
}

bool IsFirstScreenShown() {
  return IsFirstScreenBuilt() && !World::Current().Service<LoadingCover>().screen;
}

Launch::LogFile::LogFile(const DataFolder& folder) { OpenLogFile(folder.File("wrigglet.log")); }

Launch::LogFile::~LogFile() { CloseLogFile(); }

// The members are built in the order the header declares them: the log and the save take their
// paths from the folder, and the save takes settings that live in the world.
Launch::Launch(const Options& options, std::uint64_t seed, std::function<LocalTime()> wallClock)
    : folder_(options.dataDir.empty() ? DataFolder::DefaultPath("wrigglet") : options.dataDir),
      log_(folder_),
      world_(seed, std::move(wallClock)),
      save_(folder_.File("save.json"), world_.Service<StoredSettings>()) {
  if (!options.remoteConfig.empty() && !FileExists(options.remoteConfig)) {
    LogWarning("{} does not exist; the built-in values apply", options.remoteConfig.string());
  }
  AttachServices(folder_, options.remoteConfig);
}

// Runs while all the members still stand, so the pause can reach both the world and the save.
Launch::~Launch() { SetPaused(true); }

void Launch::Step(float dt) {
  world_.Step(dt);
  SaveChanges();
}

void Launch::SaveChanges() { save_.Poll(); }

void Launch::SetPaused(bool paused) {
  world_.SetPaused(paused);
  world_.Service<Audio>().SetPaused(paused);
  // Comes last, so that what the world notes on being paused gets into the save.
  if (paused) save_.Flush();
}

}  // namespace wrigglet
