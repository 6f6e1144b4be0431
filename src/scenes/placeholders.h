// Stands something invisible in for every reference that no screen has filled in.
#pragma once

namespace wrigglet {

struct SceneContext;

void FillPlaceholders(const SceneContext& scene);

}  // namespace wrigglet
