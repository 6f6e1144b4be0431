// An eye, a set of teeth or a seed that slides off the object once enough has been eaten.
#pragma once

#include "engine/world/node.h"

namespace wrigglet {

class LooseProp {
 public:
  /// It comes loose when the part counter reaches `dueAt`.
  explicit LooseProp(int dueAt) : dueAt_(dueAt) {}

  void Attach(Ref<Node> prop, Ref<Node> target);
  /// Starts the slide if this very count is the one.
  void Loosen(int counter);
  /// Puts the prop on its target if it is due and not on its way there.
  void Settle(int counter) const;

 private:
  int dueAt_;
  Ref<Node> prop_;
  Ref<Node> target_;
  Task slide_;
};

}  // namespace wrigglet
