// The random generator. A seed gives the same draws on every platform.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace wrigglet {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From `low` to `high`, both included; `low` if `high` is below it.
  int Int(int low, int high);
  /// From `low` to `high`.
  float Float(float low, float high);
  /// From 0 to `count` - 1. Throws if there is nothing to draw from.
  int Index(std::size_t count);
  bool Bool() { return (Next() & 1) != 0; }

  template <class List>
  const auto& Pick(const List& list) {
    return list[Index(std::size(list))];
  }

  template <class List>
  void Shuffle(List& list) {
    using std::swap;
    for (std::size_t left = std::size(list); left > 1; --left) {
      swap(list[left - 1], list[Index(left)]);
    }
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace wrigglet
