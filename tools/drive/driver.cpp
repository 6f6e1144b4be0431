/*
 * Joins a launched game to a clock made of the world's own time plus the spans skipped by Away,
 * brings it to its first screen, and sets up graphics only when the first picture is asked for.
 */
#include "drive/driver.h"

namespace wrigglet {

// The complement never equals the seed itself, so one number repeats both streams of draws without
// giving them the same start.
Driver::Driver(const Options& options, std::uint64_t seed, LocalTime clock)
    : random(~seed), size_(options.size), clockAtLaunch_(clock), launch_(options, seed, [this] {
        return clockAtLaunch_ + LocalTime::duration(World::Current().UnscaledTime());
      }) {
  World::Current().screen = FitPlayArea(size_).size;
  LoadStartupScene();
  AwaitFirstScreen();
}

void Driver::Away(LocalTime::duration time) {
  launch_.SetPaused(true);
  clockAtLaunch_ += time;
  launch_.SetPaused(false);
}

void Driver::Shot(const std::filesystem::path& file) {
  if (!graphics_) {
    graphics_.emplace(Graphics::Options{.size = size_, .visible = false});
    renderer_.emplace();
  }
  SavePng(renderer_->Screenshot(size_), file);
}

}  // namespace wrigglet
