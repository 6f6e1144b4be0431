// A fresh world for one test: `TestWorld world;`.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/world/world.h"

namespace wrigglet {

/// Keeps the log's messages while it exists.
class LogCapture {
 public:
  LogCapture() {
    SetLogListener([this](LogLevel level, std::string_view message) {
      const std::lock_guard lock(mutex_);
      (level == LogLevel::Info ? infos_ : warnings_).emplace_back(message);
    });
  }
  ~LogCapture() { SetLogListener(nullptr); }

  std::vector<std::string> Infos() const {
    const std::lock_guard lock(mutex_);
    return infos_;
  }

  /// Warnings and errors.
  std::vector<std::string> Warnings() const {
    const std::lock_guard lock(mutex_);
    return warnings_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> infos_;
  std::vector<std::string> warnings_;
};

/// An empty folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "wrigglet-XXXXXX";
    path = mkdtemp(pattern.data());
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::filesystem::path path;
};

/// A world with a fixed seed and a wall clock that follows its steps. It fails the test if an
/// exception was caught that the test did not ask for.
class TestWorld {
 public:
  static constexpr float kStep = 1.0F / 60;

  explicit TestWorld(std::uint64_t seed = 1)
      : world(seed, [this] { return clockStart + LocalTime::duration(world.UnscaledTime()); }) {}

  ~TestWorld() {
    EXPECT_EQ(world.CaughtCount(), expectedCaught) << testing::PrintToString(log.Warnings());
  }

  World* operator->() { return &world; }

  /// A new node of the current scene.
  Node& AddNode(std::string name = {}) { return world.Scene().AddChild(std::move(name)); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kStep);
  }

  void Wait(Seconds duration) { Step(static_cast<int>(std::lround(duration.count() / kStep))); }

  /// Steps until `done()` holds, and returns whether it did within `limit`.
  template <class Done>
  [[nodiscard]] bool WaitUntil(Done done, Seconds limit) {
    const double end = world.UnscaledTime() + limit.count();
    while (!done() && world.UnscaledTime() < end) Step();
    return done();
  }

  /// The wall clock at launch; add to it to move the clock.
  LocalTime clockStart = std::chrono::local_days(std::chrono::year(2030) / 1 / 15) + 12h;
  int expectedCaught = 0;
  LogCapture log;
  World world;
};

}  // namespace wrigglet
