// The maggots as they are seen: the worker of each kind, the stand-in that jumps in, the dancer,
// and their pictures for the interface.
#pragma once

#include "core/kinds.h"
#include "engine/base/deferred.h"
#include "engine/draw/creature_model.h"
#include "engine/draw/picture.h"
#include "engine/world/node.h"

namespace wrigglet {

class Animator;
class BaseMaggotHandler;
class UIData;

/// Gives `ui` the maggots' colours, the jump-in and the dancer, and has their models made early.
void BuildMaggots(Node& root, UIData& ui);

/// The model that every maggot of the kind shares, with its motions.
Deferred<CreatureModel> WorkerModel(MaggotType type);

/// Gives a maggot its body and effects. It stays out of sight until its first trip.
void DressMaggot(BaseMaggotHandler& maggot, MaggotType type);

/// A maggot that only wriggles, as one in a bird's beak does; 0.1 long, facing +z.
Animator& AddWriggler(Node& parent, Color colour);

/// A big maggot on its tail. Plays "MaggotDance", "MaggotVictorySingle" and "DanceLoop".
Animator& AddDancer(Node& parent, Color colour);

/// One of the colours that a normal maggot comes in; any index will do.
Color MaggotColour(int index);

Picture MaggotPicture(MaggotType type);

}  // namespace wrigglet
