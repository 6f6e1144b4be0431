// The maggot of each carcass and event object.
#pragma once

#include "maggots/routed_maggot.h"
#include "maggots/routes/animal_routes.h"

namespace wrigglet {

using AlienMaggotHandler = MaggotOn<kAlienRoute>;
using BatMaggotHandler = MaggotOn<kBatRoute>;
using BirdMaggotHandler = MaggotOn<kBirdRoute>;
using CatMaggotHandler = MaggotOn<kCatRoute>;
using CockroachMaggotHandler = MaggotOn<kCockroachRoute>;
using CowMaggotHandler = MaggotOn<kCowRoute>;
using CrabMaggotHandler = MaggotOn<kCrabRoute>;
using DuckMaggotHandler = MaggotOn<kDuckRoute>;
using ElephantMaggotHandler = MaggotOn<kElephantRoute>;
using FoxMaggotHandler = MaggotOn<kFoxRoute>;
using FrogMaggotHandler = MaggotOn<kFrogRoute>;
using OctopusMaggotHandler = MaggotOn<kOctopusRoute>;
using RacconMaggotHandler = MaggotOn<kRacoonRoute>;
using SnakeMaggotHandler = MaggotOn<kSnakeRoute>;
using SquidMaggotHandler = MaggotOn<kSquidRoute>;
using TRexMaggotHandler = MaggotOn<kTRexRoute>;
using UmbrellaMaggotHandler = MaggotOn<kUmbrellaRoute>;
using WhaleMaggotHandler = MaggotOn<kWhaleRoute>;
using MaggotHandler = MaggotOn<kRatRoute>;

}  // namespace wrigglet
