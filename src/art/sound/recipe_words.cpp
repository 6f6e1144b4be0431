/*
 * Reads the words of a recipe and checks them against their ranges. `SetVoiceProperty` looks first
 * in a table of plain numbers, then tries the properties that have a form of their own; pairs and
 * lists are cut up by `SplitAt`, and their numbers end in `RecipeNumber`. Nothing is kept between
 * calls, and what cannot be read is thrown as a `RecipeMistake`.
 */
#include "art/sound/recipe_words.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/base/text.h"

namespace wrigglet {
namespace {

// Both ends are allowed.
struct Range {
  float lowest;
  float highest;
};

constexpr Range kFraction{0, 1};
// Above 0, because the synthesiser divides by the attack, decay, release and bend times.
constexpr Range kTime{0.0005F, 10};
constexpr Range kAudible{20, 16000};
// Above 0 as well, since the filters divide by it.
constexpr Range kSharpness{0.3F, 50};
constexpr Range kSemitones{-48, 48};
constexpr Range kWobbleRate{0, 500};

// The pointer to a member says which field of a `Voice` the name fills, so a plain number needs a
// row in the table and no code.
struct NumberProperty {
  std::string_view name;
  float Voice::*field;
  Range range;
};

// The count must grow with the rows. A low-pass of 0 is out of range here: a voice without one
// leaves the property out.
constexpr std::array<NumberProperty, 8> kNumberProperties{{
    {"gain", &Voice::gain, {0, 20}},
    {"damping", &Voice::damping, {0, 500}},
    {"sharpness", &Voice::sharpness, kSharpness},
    {"lowpass", &Voice::lowpass, kAudible},
    {"attack", &Voice::attack, kTime},
    {"decay", &Voice::decay, kTime},
    {"sustain", &Voice::sustain, kFraction},
    {"release", &Voice::release, kTime},
}};

/// Two numbers joined by a colon.
template <class Pair>
Pair NumberPair(std::string_view word, Range first, Range second) {
  const auto parts = SplitAt(word, ":");
  if (parts.size() != 2) throw RecipeMistake(fmt::format("expected A:B, not \"{}\"", word));
  // The braces fill the fields of `Pair` in the order they are declared, so swapping two fields in
  // score.h would swap their meaning in recipes.
  return {RecipeNumber(parts[0], first.lowest, first.highest),
          RecipeNumber(parts[1], second.lowest, second.highest)};
}

template <class Pair>
std::vector<Pair> NumberPairs(std::string_view list, Range first, Range second) {
  std::vector<Pair> pairs;
  for (const auto word : SplitAt(list, ",")) pairs.push_back(NumberPair<Pair>(word, first, second));
  return pairs;
}

Wave WaveNamed(std::string_view name) {
  if (name == "sine") return Wave::Sine;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  throw RecipeMistake(fmt::format("unknown wave \"{}\"", name));
}

}  // namespace

std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separators) {
  // The parts are views into `text` and last only as long as it does.
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const std::size_t length = std::min(text.find_first_of(separators), text.size());
    if (length > 0) parts.push_back(text.substr(0, length));
    // The last part has no separator after it, and removing one more character would run past the
    // end.
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return parts;
}

float RecipeNumber(std::string_view word, float lowest, float highest) {
  const std::optional<float> number = ParseFloat(word);
  // A NaN fails both comparisons and is refused too.
  if (number && *number >= lowest && *number <= highest) return *number;
  throw RecipeMistake(
      fmt::format("expected a number from {} to {}, not \"{}\"", lowest, highest, word));
}

float RecipePitch(std::string_view word) {
  // A letter's place is its distance from C in semitones, with a dot for each black key: E is at 4
  // and F right after it at 5.
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  // What stands between the letter and the digit. The "?" matches no accidental, so a word of
  // fewer than two characters is refused before `front` is called on it, which an empty word would
  // not bear.
  const std::string_view accidental = word.size() < 2 ? "?" : word.substr(1, word.size() - 2);
  if ((accidental.empty() || accidental == "#" || accidental == "b") && word.front() >= 'A' &&
      word.front() <= 'G' && word.back() >= '0' && word.back() <= '9') {
    // "F#4" gives (4 + 1) * 12 + 5 = 65, and the sharp makes it 66. The lowest note, "Cb0", is 12
    // - 1 = 11, so the unsigned sum never wraps below 0.
    const std::size_t natural = (word.back() - '0' + 1) * kOctave.size() + kOctave.find(word[0]);
    return static_cast<float>(natural + (accidental == "#" ? 1 : 0) - (accidental == "b" ? 1 : 0));
  }
  throw RecipeMistake(fmt::format("\"{}\" is not a note", word));
}

void SetVoiceProperty(Voice& voice, std::string_view name, std::string_view value) {
  const auto* number = std::ranges::find(kNumberProperties, name, &NumberProperty::name);
  if (number != kNumberProperties.end()) {
    voice.*number->field = RecipeNumber(value, number->range.lowest, number->range.highest);
  } else if (name == "wave") {
    voice.wave = WaveNamed(value);
  } else if (name == "overtones") {
    voice.overtones = NumberPairs<Voice::Overtone>(value, {1, 32}, {0, 4});
  } else if (name == "formants") {
    voice.formants = NumberPairs<Voice::Formant>(value, kAudible, kSharpness);
  } else if (name == "bend") {
    voice.bend = NumberPair<Voice::Bend>(value, kSemitones, kTime);
  } else if (name == "vibrato") {
    // "vibrato=5:0.3" swings five times a second, by 0.3 semitones each way.
    voice.vibrato = NumberPair<Voice::Wobble>(value, kWobbleRate, kSemitones);
  } else if (name == "tremolo") {
    voice.tremolo = NumberPair<Voice::Wobble>(value, kWobbleRate, kFraction);
  } else {
    throw RecipeMistake(fmt::format("a voice has no property \"{}\"", name));
  }
}

}  // namespace wrigglet
