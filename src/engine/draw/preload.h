// Has the models of things that are yet to be built, such as the next level, made beforehand.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/deferred.h"
#include "engine/draw/drawable.h"

namespace wrigglet {

/// The next frame drawn starts work on everything that it lists. A game that is not drawn makes
/// nothing.
class Preload : public Drawable {
 public:
  template <typename T>
  void Add(Deferred<T> asset) {
    requests_.emplace_back([asset = std::move(asset)] { asset.Prepare(); });
  }
  /// For what is wanted soon, such as a level on its way in: it goes ahead of the background work.
  template <typename T>
  void AddSoon(Deferred<T> asset) {
    requests_.emplace_back([asset = std::move(asset)] { asset.TryGet(); });
  }
  void Clear() { requests_.clear(); }

  void AddTo(DrawList& /*list*/) const override {
    for (const auto& request : requests_) request();
  }

 private:
  std::vector<std::function<void()>> requests_;
};

}  // namespace wrigglet
