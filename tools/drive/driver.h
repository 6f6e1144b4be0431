// The player that a script moves: it has a data folder, a clock of its own and a camera.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/launch.h"
#include "drive/player.h"
#include "engine/draw/graphics.h"
#include "engine/draw/renderer.h"

namespace wrigglet {

class Driver final : public Player {
 public:
  /// Starts the game and waits for its first screen.
  Driver(const Options& options, std::uint64_t seed, LocalTime clock);

  void StepFrame() override { launch_.Step(kStep); }
  /// Between commands: writes what has changed, at the pace at which frames do.
  void SaveChanges() { launch_.SaveChanges(); }
  void Away(LocalTime::duration time) override;
  void Shot(const std::filesystem::path& file);

  /// The monkey's draws, kept apart from the game's.
  Random random;

 private:
  glm::ivec2 size_;
  LocalTime clockAtLaunch_;
  Launch launch_;
  std::optional<Graphics> graphics_;
  std::optional<Renderer> renderer_;
};

}  // namespace wrigglet
