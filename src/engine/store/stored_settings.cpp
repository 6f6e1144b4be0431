/*
 * Holds typed values in memory by key and counts the changes to them. Typed reads go through
 * FindAs, which does not convert between types, and typed writes through Set, which raises the
 * revision just when something differs. Snapshot and Restore carry the whole contents out and in
 * as a sorted map, without the flags kept in each entry.
 */
#include "engine/store/stored_settings.h"

#include <cmath>
#include <utility>

#include "engine/base/log.h"

namespace wrigglet {

template <class T>
const T* StoredSettings::FindAs(std::string_view key) const {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  const Entry& entry = found->second;
  const T* value = std::get_if<T>(&entry.value);
  if (value == nullptr && !std::exchange(entry.typeReported, true)) {
    LogWarning("The stored value \"{}\" is of the wrong type; using its default", key);
  }
  return value;
}

// T is the type kept and Given the type passed: a text is compared as a string_view, and copied
// just when it differs.
template <class T, class Given>
void StoredSettings::Set(std::string_view key, Given value) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) {
    entries_.emplace(key, Entry{T(value)});
  } else if (T* held = std::get_if<T>(&found->second.value)) {
    if (*held == value) return;
    *held = value;
  } else {
    // The fresh entry also clears typeReported, so reading the key as the wrong type warns again.
    found->second = Entry{T(value)};
  }
  ++revision_;
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
  const int* value = FindAs<int>(key);
  return value != nullptr ? *value : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
  const auto* value = FindAs<float>(key);
  return value != nullptr ? *value : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = FindAs<std::string>(key);
  return value != nullptr ? *value : std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) { Set<int>(key, value); }

void StoredSettings::SetFloat(std::string_view key, float value) {
  // NaN does not equal itself, so storing it again would count as a change each time.
  if (std::isfinite(value)) {
    Set<float>(key, value);
  } else if (!std::exchange(nonFiniteReported_, true)) {
    LogWarning("Refused to store {} as \"{}\"", value, key);
  }
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
  Set<std::string>(key, value);
}

const StoredValue* StoredSettings::Find(std::string_view key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : &found->second.value;
}

void StoredSettings::DeleteKey(std::string_view key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return;
  entries_.erase(found);
  ++revision_;
}

StoredValues StoredSettings::Snapshot() const {
  StoredValues values;
  for (const auto& [key, entry] : entries_) values.emplace(key, entry.value);
  return values;
}

void StoredSettings::Restore(const StoredValues& values) {
  entries_.clear();
  for (const auto& [key, value] : values) entries_.emplace(key, Entry{value});
  // Raised even for identical contents, since every entry was rebuilt and pointers from Find no
  // longer hold.
  ++revision_;
}

}  // namespace wrigglet
