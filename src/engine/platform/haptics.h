// Short vibrations. Reach it as `World::Current().Service<Haptics>()`.
#pragma once

#include <array>
#include <functional>

namespace wrigglet {

enum class HapticType { MediumImpact, HeavyImpact };

class Haptics {
 public:
  using Motor = std::function<void(HapticType)>;

  /// Without a motor, pulses are only counted.
  void Attach(Motor motor) { motor_ = std::move(motor); }

  void Pulse(HapticType type);
  int TimesPulsed(HapticType type) const;

 private:
  Motor motor_;
  std::array<int, 2> counts_{};
};

/// The device's own vibrator, or an empty motor where there is none. Drop it before SDL quits.
Haptics::Motor OpenRumbleMotor();

}  // namespace wrigglet
