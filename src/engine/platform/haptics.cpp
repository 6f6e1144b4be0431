/*
 * Counts each pulse and passes it to the motor, if one is attached; the motor made here plays a
 * rumble on SDL's first haptic device.
 */
#include "engine/platform/haptics.h"

#include <memory>

#include <SDL.h>

namespace wrigglet {
namespace {

struct Rumble {
  float strength;
  Uint32 milliseconds;
};

constexpr Rumble kMediumRumble{0.5F, 20};
constexpr Rumble kHeavyRumble{1, 35};

}  // namespace

void Haptics::Pulse(HapticType type) {
  ++counts_.at(static_cast<std::size_t>(type));
  if (motor_) motor_(type);
}

int Haptics::TimesPulsed(HapticType type) const {
  return counts_.at(static_cast<std::size_t>(type));
}

Haptics::Motor OpenRumbleMotor() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return {};
  // The deleter runs even for a null device, so the subsystem is quit on every way out from here.
  const std::shared_ptr<SDL_Haptic> device(SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr,
                                           [](SDL_Haptic* haptic) {
                                             if (haptic != nullptr) SDL_HapticClose(haptic);
                                             SDL_QuitSubSystem(SDL_INIT_HAPTIC);
                                           });
  if (!device || SDL_HapticRumbleInit(device.get()) != 0) return {};
  // Copies of the motor share the device, which is closed when the last of them goes.
  return [device](HapticType type) {
    const Rumble rumble = type == HapticType::HeavyImpact ? kHeavyRumble : kMediumRumble;
    SDL_HapticRumblePlay(device.get(), rumble.strength, rumble.milliseconds);
  };
}

}  // namespace wrigglet
