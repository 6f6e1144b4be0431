// The smallest parts of a sound recipe: words, numbers, pitches and a voice's properties.
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "art/sound/score.h"

namespace wrigglet {

/// A mistake in a recipe, before its file and line are known.
class RecipeMistake : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The parts of `text` between any of the `separators`, leaving out empty ones.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separators);

/// These throw `RecipeMistake`.
float RecipeNumber(std::string_view word, float lowest, float highest);
/// "C4" is 60, "F#4" 66 and "Bb3" 58.
float RecipePitch(std::string_view word);
void SetVoiceProperty(Voice& voice, std::string_view name, std::string_view value);

}  // namespace wrigglet
