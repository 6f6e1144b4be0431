// The colours of the interface.
#pragma once

#include "engine/base/math.h"

namespace wrigglet {

struct Palette {
  static constexpr Color kInk = Rgb(0x40243f);     ///< Outlines, and words on paper.
  static constexpr Color kPaper = Rgb(0xfff4dc);   ///< Panels.
  static constexpr Color kSand = Rgb(0xf0dab0);    ///< Wells sunk into paper.
  static constexpr Color kGreen = Rgb(0x7bd63c);   ///< Go ahead: buy, collect, play.
  static constexpr Color kBlue = Rgb(0x45b4f7);    ///< Getting about, and the lesser choice.
  static constexpr Color kOrange = Rgb(0xffa02e);  ///< Offers and boosts.
  static constexpr Color kGold = Rgb(0xffd43b);    ///< Money.
  static constexpr Color kRed = Rgb(0xff5d62);     ///< Close, and warnings.
  static constexpr Color kPink = Rgb(0xff77ab);    ///< Events.
  static constexpr Color kPurple = Rgb(0xa678f0);  ///< Ribbons, levels and prestige.
  static constexpr Color kGrey = Rgb(0xb4acbf);    ///< Off, or out of reach.
};

/// The same hue in shade, as on a button's lip.
constexpr Color Darker(Color color) { return color * Color(0.74F, 0.66F, 0.72F, 1); }

constexpr Color Faded(Color color, float opacity) { return {color.x, color.y, color.z, opacity}; }

}  // namespace wrigglet
