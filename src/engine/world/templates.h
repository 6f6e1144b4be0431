// Templates: functions that build a subtree, from which the game makes objects while it runs.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/world/node.h"
#include "engine/world/world.h"

namespace wrigglet {

/// Builds a thing on and under the fresh node `root`, and returns what its maker will hold it by:
/// a component, an interface or `root` itself.
template <class T>
using Template = std::function<Ref<T>(Node& root)>;

/// Makes one as the last child of `parent`. Its components are awake when this returns.
template <class T>
Ref<T> Instantiate(const Template<T>& build, NodeArg parent) {
  Ref<T> made;
  World::Current().Build([&] { made = build(parent->AddChild()); });
  return made;
}

/// The templates of one type that are looked up by path; a service of the world.
template <class T>
class Resources {
 public:
  void Add(std::string path, Template<T> build) { templates_[std::move(path)] = std::move(build); }

  const Template<T>& Load(std::string_view path) const {
    const auto found = templates_.find(path);
    if (found == templates_.end()) throw std::out_of_range("no resource " + std::string(path));
    return found->second;
  }

 private:
  std::map<std::string, Template<T>, std::less<>> templates_;
};

}  // namespace wrigglet
