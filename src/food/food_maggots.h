// The maggot of each food.
#pragma once

#include "food/food_routes.h"
#include "maggots/routed_maggot.h"

namespace wrigglet {

using AppleMaggotHandler = MaggotOn<kAppleRoute>;
using AvocadoMaggotHandler = MaggotOn<kAvocadoRoute>;
using ChickenMaggotHandler = MaggotOn<kChickenRoute>;
using GrapeMaggotHandler = MaggotOn<kGrapeRoute>;
using HamburgMaggotHandler = MaggotOn<kHamburgerRoute>;
using HotDogMaggotHandler = MaggotOn<kHotDogRoute>;
using MangoMaggotHandler = MaggotOn<kMangoRoute>;
using MeatMaggotHandler = MaggotOn<kMeatRoute>;
using PearMaggotHandler = MaggotOn<kPearRoute>;
using PizzaMaggotHandler = MaggotOn<kPizzaRoute>;
using PumpkinMaggotHandler = MaggotOn<kPumpkinRoute>;
using WatermelonMaggotHandler = MaggotOn<kWatermelonRoute>;

}  // namespace wrigglet
