/*
 * Keeps a drawable on the current stage exactly while it is enabled.
 */
#include "engine/draw/drawable.h"

#include "engine/draw/stage.h"

namespace wrigglet {

void Drawable::OnEnable() { Stage::Current().Enter(*this); }
void Drawable::OnDisable() { Stage::Current().Leave(*this); }

}  // namespace wrigglet
