// The six looks that a fly can have, each with its colours from the egg on. The grown fly is always
// the housefly of the icon, with big round eyes and no stripes, in the colours of its look.
#pragma once

#include <array>

#include "core/state/stored_rules.h"
#include "engine/base/math.h"

namespace wrigglet {

struct FlyTexture {
  Color body;
  Color trim;  ///< Of the eyes and the stripes.
  Color wings;
};

struct FlyLook {
  Color eggTexture;
  Color larvaTexture1;  ///< While it is young.
  Color larvaTexture2;  ///< When it is about to pupate.
  Color pupaTexture;
  FlyTexture flyTexture;
};

/// Saves hold indexes into this.
inline constexpr std::array<FlyLook, kFlyLooks> kLooksOfFlies{{
    {Rgb(0x6fdcc0),
     Rgb(0x9cf0d0),
     Rgb(0x35c2b0),
     Rgb(0x3fb8a8),
     {Rgb(0x2fc0ae), Rgb(0xff6b5e), Rgb(0xdcf6ff)}},
    {Rgb(0x7fb8ff),
     Rgb(0xa8d8ff),
     Rgb(0x5a96ff),
     Rgb(0x5b8cf0),
     {Rgb(0x4480ff), Rgb(0xffd43b), Rgb(0xd6ecff)}},
    {Rgb(0xffcf40),
     Rgb(0xffe985),
     Rgb(0xffb226),
     Rgb(0xf2ab35),
     {Rgb(0xffc72e), Rgb(0xff6b5e), Rgb(0xfff6d8)}},
    {Rgb(0xff94c2),
     Rgb(0xffc0da),
     Rgb(0xff77ab),
     Rgb(0xf272a8),
     {Rgb(0xff70ae), Rgb(0x5fe6d2), Rgb(0xffe4f2)}},
    {Rgb(0xbb94ff),
     Rgb(0xd8bfff),
     Rgb(0xa070f5),
     Rgb(0x9a6ce6),
     {Rgb(0x9160f0), Rgb(0xb4f04a), Rgb(0xeee0ff)}},
    {Rgb(0xff9866),
     Rgb(0xffc49a),
     Rgb(0xff7048),
     Rgb(0xee6a48),
     {Rgb(0xf5503f), Rgb(0x62ccff), Rgb(0xffecdc)}},
}};

}  // namespace wrigglet
