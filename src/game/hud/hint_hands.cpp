/*
 * Keeps the due hints as a stack in a world service and shows only the last.
 */
#include "game/hud/hint_hands.h"

#include <algorithm>
#include <vector>

#include "engine/world/world.h"

namespace wrigglet {
namespace {

/// Every hint that is due, the one on show last.
struct DueHints {
  std::vector<Ref<Node>> hints;

  void Forget(const Ref<Node>& hint) {
    std::erase_if(hints, [&](const Ref<Node>& one) { return !one || one == hint; });
  }
};

DueHints& Due() { return World::Current().Service<DueHints>(); }

}  // namespace

void ShowHint(const Ref<Node>& hint) {
  DueHints& due = Due();
  // A hint shown again moves to the end instead of being listed twice. Hints whose node has gone
  // are dropped too, so `back()` is a live one.
  due.Forget(hint);
  if (!due.hints.empty()) due.hints.back()->Hide();
  due.hints.push_back(hint);
  hint->Show();
}

void HideHint(const Ref<Node>& hint) {
  DueHints& due = Due();
  // Asked before `Forget`, which takes the hint off the list.
  const bool wasOnShow = !due.hints.empty() && due.hints.back() == hint;
  due.Forget(hint);
  hint->Hide();
  if (wasOnShow && !due.hints.empty()) due.hints.back()->Show();
}

}  // namespace wrigglet
