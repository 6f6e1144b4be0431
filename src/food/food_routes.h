// The route of every food.
#pragma once

#include "maggots/routes/route.h"

namespace wrigglet {

// Without `extern`, a namespace-scope constant would be private to its .cpp file. Routes are
// filled by function calls at start-up, so other static initialisers cannot count on their
// contents.
extern const Route kAppleRoute;
extern const Route kAvocadoRoute;
extern const Route kChickenRoute;
extern const Route kGrapeRoute;
extern const Route kHamburgerRoute;
extern const Route kHotDogRoute;
extern const Route kMangoRoute;
extern const Route kMeatRoute;
extern const Route kPearRoute;
extern const Route kPizzaRoute;
extern const Route kPumpkinRoute;
extern const Route kWatermelonRoute;

}  // namespace wrigglet
