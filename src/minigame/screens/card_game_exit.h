// The ways out of the card game. Each lets the main game go on where it stood.
#pragma once

namespace wrigglet {

/// Leaves by a home button.
void LeaveCardsForHome();

/// Leaves the level unfinished; the next visit deals it again.
void GiveUpCards();

/// The last step of either: unfreezes the main game and hides the bridge.
void ResumeMainGame();

}  // namespace wrigglet
