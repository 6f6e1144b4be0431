#include "engine/base/ref.h"

#include <deque>
#include <vector>

#include "engine/base/type_name.h"

namespace wrigglet {
namespace {

struct Counters {
  std::deque<std::uint32_t> all;
  std::vector<std::uint32_t*> unused;
};

// Never destroyed: a handle may be tested at any time, also during static destruction.
Counters& TheCounters() {
  static auto* const counters = new Counters;
  return *counters;
}

}  // namespace

void ThrowDeadHandle(const std::type_info& handleType) {
  throw DeadHandle("use of an empty or dead " + TypeName(handleType));
}

Object::Object() {
  Counters& counters = TheCounters();
  if (counters.unused.empty()) counters.unused.push_back(&counters.all.emplace_back(0));
  lifetime_ = {counters.unused.back(), *counters.unused.back()};
  counters.unused.pop_back();
}

Object::~Object() {
  ++*lifetime_.counter;
  TheCounters().unused.push_back(lifetime_.counter);
}

}  // namespace wrigglet
