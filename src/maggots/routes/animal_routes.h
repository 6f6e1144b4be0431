// The route of every carcass and event object.
#pragma once

#include "maggots/routes/route.h"

namespace wrigglet {

// Lets other code name the routes and hold references to them. Without `extern`, a namespace
// constant is private to its source file. They are filled in at program start, so no other
// global's initializer should read them.
extern const Route kAlienRoute;
extern const Route kBatRoute;
extern const Route kBirdRoute;
extern const Route kCatRoute;
extern const Route kCockroachRoute;
extern const Route kCowRoute;
extern const Route kCrabRoute;
extern const Route kDuckRoute;
extern const Route kElephantRoute;
extern const Route kFoxRoute;
extern const Route kFrogRoute;
extern const Route kOctopusRoute;
extern const Route kRacoonRoute;
extern const Route kRatRoute;
extern const Route kSnakeRoute;
extern const Route kSquidRoute;
extern const Route kTRexRoute;
extern const Route kUmbrellaRoute;
extern const Route kWhaleRoute;

}  // namespace wrigglet
