// A value of the player's progress that lives in the key-value store, declared once with its key,
// scope and default, and then used like a variable:
//
//   Stored<int> SpeedTapped{"SpeedTapped", PerEnvironment, 0};
//   SpeedTapped += 1;
//
// A write reaches the store at once. A read always agrees with the store, yet parses and allocates
// only after the key has changed. A default is never written back.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/idle_currency.h"
#include "engine/base/time.h"
#include "engine/store/stored_settings.h"

namespace wrigglet {

/// What surrounds a key's name at the moment: "Rat" before it, or an environment's number after it.
struct KeyAffixes {
  std::string_view prefix;  ///< Must outlive the value, as the names of kinds do.
  std::optional<int> suffix;

  bool operator==(const KeyAffixes&) const = default;
};
using KeyScope = KeyAffixes (*)();

/// A key of the current world's store, and what it held when it was last looked at.
class StoredKey {
 public:
  StoredKey(std::string name, KeyScope scope);

  /// The whole key, as the scope has it now.
  const std::string& Text();
  /// Looks at the store again; true if `Value` is now another.
  bool Refresh();
  /// What the key held at the last `Refresh`; nothing if it was absent.
  const std::optional<StoredValue>& Value() const { return value_; }
  StoredSettings& Store() const { return store_; }
  /// Reports a value that cannot be used, once a launch for each key.
  void WarnOnce() const;

 private:
  StoredSettings& store_;
  std::string name_;
  KeyScope scope_;
  KeyAffixes affixes_;
  std::string text_;
  std::optional<std::uint64_t> storeRevision_;
  std::optional<StoredValue> value_;
};

/// An encoding for `Stored<bool, OnlyOneIsTrue>`: only exactly 1 is true. A plain flag is true
/// unless 0.
struct OnlyOneIsTrue;

/// `T` is int, float, bool, `std::string`, `IdleCurrency`, `LocalTime`, or a vector of int, bool or
/// float. What does not parse reads as the default, with one warning. The value belongs to the
/// world it was made in, so it is never a static.
template <class T, class Encoding = T>
class Stored {
 public:
  /// A list or text is handed out by reference, good until this value is next read.
  using Result = std::conditional_t<std::is_trivially_copyable_v<T>, T, const T&>;

  /// A fixed value, or a function that is asked whenever the key is absent.
  struct Default {
    Default(T fixed) : value(std::move(fixed)) {}
    template <class Other>
    requires(!std::same_as<Other, T> && !std::invocable<Other> && std::convertible_to<Other, T>)
        Default(Other fixed)
        : value(fixed) {}
    template <std::invocable Function>
    Default(Function function) : compute(function) {}

    T value{};
    T (*compute)() = nullptr;
  };

  struct Rules {
    void (*beforeRead)() = nullptr;
    /// Makes what was read fit to use; the store keeps what it has.
    void (*mend)(T& value) = nullptr;
    void (*beforeWrite)(T& value) = nullptr;
    void (*afterWrite)() = nullptr;
  };

  Stored(std::string key, Default fallback, Rules rules = {})
      : Stored(std::move(key), nullptr, std::move(fallback), rules) {}
  Stored(std::string key, KeyScope scope, Default fallback, Rules rules = {})
      : key_(std::move(key), scope), default_(std::move(fallback)), rules_(rules) {}
  Stored(const Stored&) = delete;

  Result Get() const;
  void Set(T value);
  bool Exists() const;
  /// False while reads give the default.
  bool IsUsable() const { return Exists() && parsed_.has_value(); }
  void Delete();

  operator Result() const { return Get(); }
  Stored& operator=(T value) {
    Set(std::move(value));
    return *this;
  }
  /// Copies the value, not the key.
  Stored& operator=(const Stored& other) { return *this = other.Get(); }
  template <class Step>
  Stored& operator+=(const Step& step) {
    return *this = Get() + step;
  }
  template <class Step>
  Stored& operator-=(const Step& step) {
    return *this = Get() - step;
  }
  template <class Factor>
  Stored& operator*=(const Factor& factor) {
    return *this = Get() * factor;
  }

 private:
  mutable StoredKey key_;
  Default default_;
  Rules rules_;
  mutable std::optional<T> parsed_;
  mutable T result_{};
};

}  // namespace wrigglet
