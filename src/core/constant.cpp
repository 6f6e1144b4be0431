/*
 * Asks the current world for its table on each call.
 */
#include "core/constant.h"

#include "engine/world/world.h"

namespace wrigglet {

Constant& Constant::Get() { return World::Current().Service<Constant>(); }

}  // namespace wrigglet
