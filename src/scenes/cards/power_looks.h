// How each power of the card game shows itself, on its button and in its pop-up.
#pragma once

#include "minigame/power.h"
#include "scenes/kit/palette.h"

namespace wrigglet {

struct PowerLook {
  const char* title;
  const char* icon;
  Color color;
  const char* description;
};

inline constexpr PerPower<PowerLook> kPowerLooks{{{
    {"Hint", "bulb", Palette::kOrange, "Clears three matching cards for you."},
    {"Shuffle", "shuffle", Palette::kPink, "Mixes up the cards on the board."},
    {"Undo", "undo", Palette::kBlue, "Puts your last card back."},
}}};

}  // namespace wrigglet
