// Sets a text in lines inside a box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/text_style.h"

namespace wrigglet {

struct TextLayout {
  static constexpr int kNoLink = -1;

  struct Letter {
    Glyph glyph;
    Vec2 pen;  ///< From the centre of the box.
    int link;  ///< An index into `links`.
  };

  float size = 0;  ///< The em at which the text fits.
  std::vector<Letter> letters;
  std::vector<std::string> links;
};

/// `text` is UTF-8, in which `<link="id">words</link>` marks a link.
TextLayout LayOutText(Font& font, std::string_view text, const TextStyle& style, Vec2 box);

/// `text` as it reads, without its link tags.
std::string WithoutTags(std::string_view text);

/// The letters that `text` shows, in order, each once.
std::u32string LettersOf(std::string_view text);

}  // namespace wrigglet
