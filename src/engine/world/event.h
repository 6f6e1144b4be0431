// An announcement with any number of listeners. A listener goes when its owner does.
#pragma once

#include <functional>
#include <list>
#include <utility>

#include "engine/base/ref.h"

namespace wrigglet {

template <class... Args>
class Event {
 public:
  void Subscribe(Owner owner, std::function<void(Args...)> listener) {
    if (listeners_.size() >= sweepAt_) Sweep();
    listeners_.push_back({owner, std::move(listener)});
  }

  void Unsubscribe(Owner owner) {
    for (Listener& listener : listeners_) listener.left |= listener.owner == owner;
  }

  /// Calls the listeners in the order they subscribed. One added meanwhile hears the next time.
  void Raise(Args... args) {
    const Raising raising(raising_);
    auto listener = listeners_.begin();
    for (auto left = listeners_.size(); left > 0; --left, ++listener) {
      if (listener->Listens()) listener->call(args...);
    }
  }

 private:
  struct Listener {
    Owner owner;
    std::function<void(Args...)> call;
    bool left = false;

    bool Listens() const { return !left && owner.Alive(); }
  };

  struct Raising {
    explicit Raising(int& depth) : depth(++depth) {}
    ~Raising() { --depth; }
    int& depth;
  };

  void Sweep() {
    if (raising_ > 0) return;
    listeners_.remove_if([](const Listener& listener) { return !listener.Listens(); });
    sweepAt_ = 2 * listeners_.size();
  }

  std::list<Listener> listeners_;
  std::size_t sweepAt_ = 0;
  int raising_ = 0;
};

}  // namespace wrigglet
