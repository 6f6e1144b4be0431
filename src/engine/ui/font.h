// The game's one typeface. Its letters are kept as distance fields, so that they stay smooth at any
// size and can be thickened into an outline.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace wrigglet {

/// Lengths are in ems, from the pen on the baseline, y up.
struct Glyph {
  float advance = 0;
  Vec2 low{0};  ///< Corners of its patch of the field; both 0 for a blank.
  Vec2 high{0};
  Vec2 uvLow{0};
  Vec2 uvHigh{0};
};

class Font : public Object {
 public:
  static constexpr int kAtlasSide = 1024;
  /// The field falls from 0.5 on a letter's edge to 0 at this many ems outside it.
  static constexpr float kReach = 0.22F;
  static constexpr float kCapHeight = 0.7F;
  static constexpr float kLineHeight = 1.2F;

  /// Throws when the font's file cannot be read.
  Font();
  ~Font() override;

  /// Adds the letter to the atlas when it is first asked for. One that the font lacks is "?".
  const Glyph& Find(char32_t letter);

  /// Adds up to `most` of `letters` that are not in yet, ahead of the first text that shows them:
  /// each costs a millisecond or so. False once they are all in.
  bool AddLetters(std::u32string_view letters, int most);
  /// The same with the letters that texts use most.
  bool AddCommonLetters(int most);

  /// One byte a texel, top row first.
  std::span<const std::uint8_t> Atlas() const { return atlas_; }
  /// Grows whenever the atlas changes.
  std::size_t Revision() const { return glyphs_.size(); }

 private:
  struct Face;

  Glyph Make(char32_t letter);

  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<std::uint8_t> atlas_;
  glm::ivec2 cursor_{0};
  int shelfHeight_ = 0;
};

}  // namespace wrigglet
