// One run of the game on a player's data folder: a world that loads from it and saves to it.
#pragma once

#include <cstdint>
#include <functional>

#include "app/options.h"
#include "engine/store/data_folder.h"
#include "engine/store/save_file.h"
#include "engine/world/world.h"

namespace wrigglet {

/// Gives the current world its two scenes and loads the first.
void LoadStartupScene();

/// Whether start-up is over and a level or a map is built, though perhaps not on show yet.
bool IsFirstScreenBuilt();
/// Whether start-up is over and a level or a map is on show.
bool IsFirstScreenShown();

/// The loading screen, where a window keeps it up over the first screen for a few frames more.
struct LoadingCover {
  Ref<Node> screen;
};

class Launch {
 public:
  /// Takes the folder and reads the save; attach any devices, then call `LoadStartupScene`.
  Launch(const Options& options, std::uint64_t seed, std::function<LocalTime()> wallClock);
  /// Closes the game: it is paused, which notes the time for offline earnings, and saved.
  ~Launch();

  /// Steps the world, and saves what has changed.
  void Step(float dt);
  /// Saves what has changed, as a step would: for a caller that lets time pass without steps.
  void SaveChanges();
  /// Pausing returns once the save is on disk.
  void SetPaused(bool paused);

 private:
  class LogFile {
   public:
    explicit LogFile(const DataFolder& folder);
    LogFile(const LogFile&) = delete;
    ~LogFile();
  };

  DataFolder folder_;
  LogFile log_;
  World world_;
  SaveFile save_;
};

}  // namespace wrigglet
