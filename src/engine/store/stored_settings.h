// The key-value store that holds all of the player's progress. It lives in memory; a `SaveFile`
// keeps it on disk. Reach it as `World::Current().Service<StoredSettings>()`.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace wrigglet {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

class StoredSettings {
 public:
  /// An absent key reads as `fallback`. So does a value of another type, with one warning.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  /// Infinity and NaN are refused with one warning, and the key keeps what it had.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  /// Whatever is stored under `key`, good until the store next changes; null if it is absent.
  const StoredValue* Find(std::string_view key) const;
  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  void DeleteKey(std::string_view key);

  /// Rises with every change to any key, so what was parsed from the store stays good for as long
  /// as this stays the same. Writing the value that a key already has is no change.
  std::uint64_t Revision() const { return revision_; }

  StoredValues Snapshot() const;
  /// Replaces everything in the store.
  void Restore(const StoredValues& values);

 private:
  struct Entry {
    StoredValue value;
    mutable bool typeReported = false;
  };

  /// Lets a `string_view` look up a key without being copied.
  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  template <class T>
  const T* FindAs(std::string_view key) const;
  template <class T, class Given>
  void Set(std::string_view key, Given value);

  std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries_;
  std::uint64_t revision_ = 0;
  bool nonFiniteReported_ = false;
};

}  // namespace wrigglet
