/*
 * Turns marked-up UTF-8 into placed letters. `Read` strips the tags and looks up a glyph for each
 * letter, `BreakLines` groups the tokens into lines measured in ems, and `LargestSize` tells how
 * big those lines may be. `LayOutText` repeats the last two until the size fits, and only then
 * gives each letter its pen position.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

namespace wrigglet {
namespace {

constexpr float kTracking = 0.02F;  // Ems added between letters, which are drawn a little fat.
constexpr float kShrinkStep = 0.95F;

struct Token {
  char32_t letter;
  Glyph glyph;
  int link;

  float Advance() const { return glyph.advance + kTracking; }
};

struct Line {
  std::size_t begin;
  std::size_t end;
  float width;  // In ems.
};

struct Tag {
  bool opens;
  std::string_view id;
};

/// Takes a link tag off the front of `text`, if one stands there.
std::optional<Tag> TakeTag(std::string_view& text) {
  constexpr std::string_view kOpen = "<link=";
  const bool opens = text.starts_with(kOpen);
  if (!opens && !text.starts_with("</link>")) return std::nullopt;
  const std::size_t end = text.find('>');
  // An unfinished tag is left in place and reads as ordinary letters.
  if (end == std::string_view::npos) return std::nullopt;

  std::string_view id = opens ? text.substr(kOpen.size(), end - kOpen.size()) : "";
  if (id.size() >= 2 && id.front() == '"' && id.back() == '"') id = id.substr(1, id.size() - 2);
  text.remove_prefix(end + 1);
  // The id is a view into the caller's text, so `Read` copies it.
  return Tag{opens, id};
}

// Needs a text that is not empty. The leading ones of the first byte give the sequence's length,
// and the bits after them begin the letter: C3 A9 has two, so 3 is shifted by 6 and joined with
// 0x29 to make 0xE9. A sequence cut off by the end of the text takes just the bytes that are left.
char32_t TakeLetter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const int ones = std::countl_one(lead);
  const std::size_t length = std::clamp<std::size_t>(ones, 1, text.size());
  char32_t letter = lead & (0x7FU >> ones);
  for (const char next : text.substr(1, length - 1)) letter = letter << 6 | (next & 0x3F);
  text.remove_prefix(length);
  return letter;
}

std::vector<Token> Read(Font& font, std::string_view text, std::vector<std::string>& links) {
  std::vector<Token> tokens;
  int link = TextLayout::kNoLink;
  while (!text.empty()) {
    if (const auto tag = TakeTag(text)) {
      // The index is taken before the id is added, so it is the one the id will get. A link that
      // is not closed runs on to the next tag or the end.
      link = tag->opens ? static_cast<int>(links.size()) : TextLayout::kNoLink;
      if (tag->opens) links.emplace_back(tag->id);
    } else {
      const char32_t letter = TakeLetter(text);
      tokens.push_back({letter, letter == U'\n' ? Glyph{} : font.Find(letter), link});
    }
  }
  return tokens;
}

/// A word that is wider than `limit` stays whole, on a line of its own.
std::vector<Line> BreakLines(const std::vector<Token>& tokens, float limit) {
  std::vector<Line> lines;
  Line line{0, 0, 0};
  std::optional<Line> upToSpace;
  while (line.end < tokens.size()) {
    const Token& token = tokens[line.end];
    // The line as it stood before the space, so that a break here leaves the space out of its
    // width.
    if (token.letter == U' ') upToSpace = line;
    const bool forced = token.letter == U'\n';
    if (forced || (upToSpace && line.width + token.Advance() > limit)) {
      lines.push_back(forced ? line : *upToSpace);
      // Skips the space or newline and measures the rest of the word again. With letters and
      // spaces 1 wide and a limit of 4, "ab cd" breaks at the d, and the next line starts from the
      // c.
      line = {lines.back().end + 1, lines.back().end + 1, 0};
      upToSpace.reset();
    } else {
      line.width += token.Advance();
      ++line.end;
    }
  }
  // Added even when empty, so there is at least one line, which `LargestSize` and the baseline
  // rely on.
  lines.push_back(line);
  return lines;
}

/// The em at which the lines, outline included, just fill the box.
float LargestSize(const std::vector<Line>& lines, const TextStyle& style, Vec2 box) {
  const float width = std::ranges::max(lines, {}, &Line::width).width + 2 * style.outline;
  const float height = 1 + static_cast<float>(lines.size() - 1) * Font::kLineHeight;
  return std::min(width > 0 ? box.x / width : style.size, box.y / height);
}

float LineStart(const Line& line, const TextStyle& style, float size, float boxWidth) {
  const float edge = boxWidth / 2 - style.outline * size;
  if (style.align == Align::Left) return -edge;
  return style.align == Align::Right ? edge - line.width * size : -line.width * size / 2;
}

}  // namespace

TextLayout LayOutText(Font& font, std::string_view text, const TextStyle& style, Vec2 box) {
  TextLayout layout;
  if (box.x <= 0 || box.y <= 0 || style.size <= 0) return layout;
  const std::vector<Token> tokens = Read(font, text, layout.links);

  // Smaller letters wrap differently, so a wrapped text comes down to its size in steps.
  std::vector<Line> lines;
  for (layout.size = style.size;; layout.size *= kShrinkStep) {
    const float limit = box.x / layout.size - 2 * style.outline;
    lines = BreakLines(tokens, style.wrap ? limit : std::numeric_limits<float>::max());
    const float largest = LargestSize(lines, style, box);
    // Without wrapping the lines do not depend on the size, so one pass settles it. With wrapping,
    // 48 goes to 45.6, then 43.32, and so on.
    if (!style.wrap) layout.size = std::min(layout.size, largest);
    if (layout.size <= largest) break;
  }

  const float leading = Font::kLineHeight * layout.size;
  // A single line has its baseline half a capital's height below the centre; each further line
  // raises the first by half a leading.
  float baseline =
      (static_cast<float>(lines.size() - 1) * leading - Font::kCapHeight * layout.size) / 2;
  for (const Line& line : lines) {
    Vec2 pen{LineStart(line, style, layout.size, box.x), baseline};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      layout.letters.push_back({tokens[i].glyph, pen, tokens[i].link});
      pen.x += tokens[i].Advance() * layout.size;
    }
    baseline -= leading;
  }
  return layout;
}

std::string WithoutTags(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    // Bytes can be copied singly, because '<' never occurs inside a longer UTF-8 sequence.
    if (TakeTag(text)) continue;
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

std::u32string LettersOf(std::string_view text) {
  std::u32string letters;
  while (!text.empty()) {
    if (TakeTag(text)) continue;
    const char32_t letter = TakeLetter(text);
    if (letter != U'\n' && letters.find(letter) == std::u32string::npos) letters += letter;
  }
  return letters;
}

}  // namespace wrigglet
