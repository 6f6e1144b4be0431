// The three helps that a player of the card game can spend.
#pragma once

#include <array>
#include <cstddef>

namespace wrigglet {

enum class Power { Hint, Shuffle, Undo };

inline constexpr std::array kPowers{Power::Hint, Power::Shuffle, Power::Undo};

/// One `T` for each power.
template <class T>
struct PerPower {
  std::array<T, kPowers.size()> entries;

  T& operator[](Power power) { return entries.at(static_cast<std::size_t>(power)); }
  const T& operator[](Power power) const { return entries.at(static_cast<std::size_t>(power)); }
};

}  // namespace wrigglet
