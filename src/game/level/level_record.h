// What finishing a level changes in the player's progress, and what it pays. Several seconds pass
// between the last part and the collect, so the save remembers a level that is in between.
#pragma once

#include "core/idle_currency.h"
#include "core/level_object.h"

namespace wrigglet {

/// The reward before any tenfold collect.
IdleCurrency CompletionReward(const LevelObject& level);
/// What the next food maggot costs, by the cost table.
IdleCurrency FoodMaggotPrice();

void RecordCompletion(const LevelObject& level);

void MarkUncollected(const LevelObject& level);
void MarkCollected();
/// Records and pays a level whose panel was never answered, because the game was closed.
void SettleUncollected();

}  // namespace wrigglet
