#include "engine/draw/picture.h"

namespace wrigglet {

void Picture::Prepare() const {
  if (const auto* pixels = std::get_if<Deferred<Pixels>>(source_.get())) pixels->Prepare();
  if (const auto* portrait = std::get_if<Portrait>(source_.get())) {
    for (const Portrait::Part& part : portrait->parts) part.mesh.Prepare();
  }
}

}  // namespace wrigglet
