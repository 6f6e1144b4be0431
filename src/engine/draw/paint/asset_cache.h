// Keeps what the painters make from a shared asset for as long as it goes on being drawn.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/draw/draw_list.h"
#include "engine/world/world.h"

namespace wrigglet {

/// While one lives, the painters of this thread draw for no world, and keep what they make for as
/// long as the asset lives: see `Backstage`.
class WithoutWorld {
 public:
  WithoutWorld() { isOn = true; }
  WithoutWorld(const WithoutWorld&) = delete;
  WithoutWorld& operator=(const WithoutWorld&) = delete;
  ~WithoutWorld() { isOn = false; }

  /// The world's frame, or 0 without one.
  static std::int64_t Frame() { return isOn ? 0 : World::Current().Frame(); }

 private:
  static inline thread_local bool isOn = false;
};

template <typename Value>
class AssetCache {
 public:
  enum class Keep {
    /// Until the asset goes, or has not been drawn for a while.
    WhileDrawn,
    /// Until the asset goes, for a value that is costly to make again.
    WhileAlive,
  };

  explicit AssetCache(Keep keep = Keep::WhileDrawn) : keep_(keep) {}

  /// The arguments make the value if there is none yet. It lasts at least until `EndFrame`.
  template <typename... Arguments>
  Value& Get(const AssetKey& key, const Arguments&... arguments) {
    auto found = entries_.find(key.address);
    if (found == entries_.end() || found->second.key != key) {
      entries_.erase(key.address);
      found = entries_.emplace(key.address, Entry{key, Value(arguments...)}).first;
    }
    found->second.lastDrawn = WithoutWorld::Frame();
    return found->second.value;
  }

  void EndFrame() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
      const bool unseen = WithoutWorld::Frame() - entry->second.lastDrawn > kFramesKept;
      const bool stale = (keep_ == Keep::WhileDrawn && unseen) || entry->second.key.life.expired();
      entry = stale ? entries_.erase(entry) : std::next(entry);
    }
  }

 private:
  static constexpr int kFramesKept = 600;

  struct Entry {
    AssetKey key;
    Value value;
    std::int64_t lastDrawn = 0;
  };

  Keep keep_;
  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace wrigglet
