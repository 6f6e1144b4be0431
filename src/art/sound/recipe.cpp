/*
 * Turns the text of a recipe into a `Score`, one line at a time. The first word of a line decides
 * whether it plays a voice, defines a voice or a phrase, or changes a setting. Each voice keeps
 * its own place in time, so its next line goes on where its last one stopped, beside the other
 * voices. Settings must come before the first note, and voices and phrases before the lines that
 * use them. Names and phrases are kept as views into the text, which must outlive the reader.
 * Mistakes are thrown without a place, and `ParseRecipe` adds the file and line.
 */
#include "art/sound/recipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include <fmt/format.h>

#include "art/sound/recipe_words.h"
#include "engine/base/assets.h"

namespace wrigglet {
namespace {

using Words = std::span<const std::string_view>;

constexpr float kMaxSeconds = 180;
constexpr float kMaxBeats = 2000;
constexpr std::size_t kMaxNotes = 20000;
// Counted after phrases and repeats are written out.
constexpr std::size_t kMaxPhraseWords = 2000;
// Steps need not add up exactly: three of 0.333 end at 0.999, which still counts as a whole beat.
constexpr double kBeatTolerance = 0.01;
/// The notes of a chord follow each other this closely, as under a strumming hand.
constexpr float kStrumSeconds = 0.007F;

/// Where one voice has got to. Times are in beats.
struct Track {
  std::size_t voice = 0;
  double step = 1;
  double beat = 0;
  /// The notes that a "-" would hold on.
  std::vector<std::size_t> sounding;
};

class RecipeReader {
 public:
  void ReadLine(std::string_view line) {
    std::vector<std::string_view> words = SplitAt(line, " \t\r");
    // A word that begins with '#' starts a comment. The sharp in "F#4" is not at the front, so it
    // survives.
    words.erase(std::ranges::find_if(words, [](auto word) { return word.front() == '#'; }),
                words.end());
    if (words.empty()) return;
    // The branches below read `words[1]` without asking.
    if (words.size() == 1) throw RecipeMistake(fmt::format("nothing follows \"{}\"", words[0]));

    const std::string_view command = words[0];
    if (command.ends_with(':')) {
      Play(command.substr(0, command.size() - 1), Words(words).subspan(1));
    } else if (command == "voice") {
      DefineVoice(words[1], Words(words).subspan(2));
    } else if (command == "phrase") {
      // Written out now, so a phrase can only use those defined above it, and defining it again
      // changes only the lines that follow. "phrase riff C4 E4 x2" stores four words.
      phrases_[words[1]] = Expanded(Words(words).subspan(2));
    } else if (words.size() == 2) {
      Set(command, words[1]);
    } else {
      throw RecipeMistake(fmt::format("cannot read the line that begins \"{}\"", command));
    }
  }

  Score Finish() {
    if (score_.notes.empty()) throw RecipeMistake("no note is played");
    // Left until the end because the tempo and the swing may be set after the loop.
    if (loopBeats_ > 0) score_.loopSeconds = SecondsAt(loopBeats_);
    return std::move(score_);
  }

 private:
  void Set(std::string_view name, std::string_view value) {
    // Notes are stored in seconds, so a new tempo or swing would not move those already placed.
    if (!score_.notes.empty()) throw RecipeMistake("settings come before the first note");
    if (name == "peak") {
      score_.peak = RecipeNumber(value, 0, 1);
    } else if (name == "room") {
      score_.room = RecipeNumber(value, 0, 1);
    } else if (name == "tempo") {
      // At a tempo of 120 a beat lasts 0.5 seconds.
      secondsPerBeat_ = 60 / RecipeNumber(value, 20, 400);
    } else if (name == "swing") {
      swing_ = RecipeNumber(value, 0.5F, 0.75F);
    } else if (name == "bar") {
      barBeats_ = RecipeNumber(value, 1, 16);
    } else if (name == "loop") {
      loopBeats_ = RecipeNumber(value, 1, kMaxBeats);
    } else {
      throw RecipeMistake(fmt::format("unknown setting \"{}\"", name));
    }
  }

  void DefineVoice(std::string_view name, Words properties) {
    if (tracks_.contains(name)) throw RecipeMistake(fmt::format("a second voice \"{}\"", name));
    // The index that the voice will have once it is pushed below.
    Track track{.voice = score_.voices.size()};
    Voice voice;
    for (const std::string_view property : properties) {
      const auto parts = SplitAt(property, "=");
      if (parts.size() != 2) {
        throw RecipeMistake(fmt::format("expected NAME=VALUE, not \"{}\"", property));
      }
      // The step is how far a word moves the track, not part of the sound, so it is not kept in
      // the `Voice`.
      if (parts[0] == "step") {
        track.step = RecipeNumber(parts[1], 0.001F, 16);
      } else {
        SetVoiceProperty(voice, parts[0], parts[1]);
      }
    }
    score_.voices.push_back(std::move(voice));
    tracks_.emplace(name, std::move(track));
  }

  /// `words` with each phrase written out, and repeated as often as a closing "xN" says.
  std::vector<std::string_view> Expanded(Words words) const {
    int times = 1;
    if (!words.empty() && words.back().starts_with('x')) {
      times = static_cast<int>(RecipeNumber(words.back().substr(1), 1, 256));
      words = words.first(words.size() - 1);
      if (std::ranges::any_of(words, [](auto word) { return word.starts_with('@'); })) {
        throw RecipeMistake("a jump in a repeated line would pile its notes up");
      }
    }
    std::vector<std::string_view> expanded;
    for (; times > 0; --times) {
      // Taken by reference, as the one-word span below must point into `words` and not at a copy
      // that is gone after the pass.
      for (const std::string_view& word : words) {
        // Stored phrases hold no further '$' words, so one look-up is enough.
        const Words meaning = word.starts_with('$') ? Phrase(word.substr(1)) : Words(&word, 1);
        expanded.insert(expanded.end(), meaning.begin(), meaning.end());
        // Checked as the list grows, so a large repeat of a long phrase stops early.
        if (expanded.size() > kMaxPhraseWords) throw RecipeMistake("the line is too long");
      }
    }
    return expanded;
  }

  // The span points into the stored phrase and holds only until that phrase is defined again;
  // `Expanded` copies from it at once.
  Words Phrase(std::string_view name) const {
    const auto found = phrases_.find(name);
    if (found == phrases_.end()) throw RecipeMistake(fmt::format("unknown phrase \"{}\"", name));
    return found->second;
  }

  void Play(std::string_view voice, Words words) {
    const auto found = tracks_.find(voice);
    if (found == tracks_.end()) throw RecipeMistake(fmt::format("unknown voice \"{}\"", voice));
    Track& track = found->second;
    for (const std::string_view word : Expanded(words)) {
      if (word == "|") {
        CheckBarLine(track);
      } else if (word.starts_with('@')) {
        // A jump goes to a beat counted from the start of the sound, not from the track's place.
        // The held notes are dropped, or a "-" after the jump would lengthen notes from before it.
        track.beat = RecipeNumber(word.substr(1), 0, kMaxBeats);
        track.sounding.clear();
      } else {
        PlayStep(track, word);
      }
    }
  }

  void CheckBarLine(const Track& track) const {
    // The remainder is the distance to the nearest bar line on either side. In bars of 4, beat
    // 7.999 gives -0.001 and passes, while beat 6 gives -2 and fails.
    if (std::abs(std::remainder(track.beat, barBeats_)) < kBeatTolerance) return;
    throw RecipeMistake(fmt::format("a bar line after {:.4} beats is inside a bar", track.beat));
  }

  // A note word ends what sounded before and starts anew, "." only ends it, and "-" keeps it. All
  // three move the track on by a step.
  void PlayStep(Track& track, std::string_view word) {
    if (word != "-") track.sounding.clear();
    if (word != "-" && word != ".") StrikeChord(track, word);

    // The difference of two swung times, so a step's length depends on where it falls. With a
    // swing of 0.6 and a beat of one second, half-beat steps last 0.6 and 0.4 seconds in turn.
    const float stepSeconds = SecondsAt(track.beat + track.step) - SecondsAt(track.beat);
    // New notes start with a length of 0 and get their first step here too.
    for (const std::size_t note : track.sounding) score_.notes[note].seconds += stepSeconds;
    track.beat += track.step;
    if (loopBeats_ > 0 && track.beat > loopBeats_ + kBeatTolerance) {
      throw RecipeMistake("the voice plays past the end of the loop");
    }
  }

  /// "C4", "C4+E4+G4", "C4>G4" or "C4*0.5".
  void StrikeChord(Track& track, std::string_view word) {
    // The level is cut off first and goes to the whole chord: "C4+E4*0.5" plays both notes at half
    // level.
    const std::size_t star = word.find('*');
    const float level =
        star == std::string_view::npos ? 1 : RecipeNumber(word.substr(star + 1), 0, 4);
    float start = SecondsAt(track.beat);
    for (const std::string_view note : SplitAt(word.substr(0, star), "+")) {
      if (score_.notes.size() == kMaxNotes) throw RecipeMistake("too many notes");
      const std::size_t arrow = note.find('>');
      const float pitch = RecipePitch(note.substr(0, arrow));
      const float endPitch =
          arrow == std::string_view::npos ? pitch : RecipePitch(note.substr(arrow + 1));
      // Kept as an index, since a pointer would dangle when `notes` grows. It must be taken before
      // the note is pushed.
      track.sounding.push_back(score_.notes.size());
      score_.notes.push_back({.voice = track.voice,
                              .start = start,
                              .pitch = pitch,
                              .endPitch = endPitch,
                              .level = level});
      // A chord of three starts at 0, 7 and 14 milliseconds. Its notes all get the same length, so
      // they end in the same order.
      start += kStrumSeconds;
    }
  }

  /// Swing stretches the first half of every beat and squeezes the second.
  float SecondsAt(double beat) const {
    // With a swing of 0.6, beat 1.25 lands at 1.3, beat 1.5 at 1.6 and beat 1.75 at 1.8. Whole
    // beats stay where they are.
    const double whole = std::floor(beat);
    const double halves = 2 * (beat - whole);
    const double swung = halves < 1 ? halves * swing_ : std::lerp(swing_, 1.0, halves - 1);
    const auto seconds = static_cast<float>((whole + swung) * secondsPerBeat_);
    if (seconds > kMaxSeconds) throw RecipeMistake("the sound is too long");
    return seconds;
  }

  Score score_;
  std::map<std::string_view, Track> tracks_;
  std::map<std::string_view, std::vector<std::string_view>> phrases_;
  // Without settings a beat lasts one second, both halves of it are equal, a bar has four, and
  // nothing loops.
  double secondsPerBeat_ = 1;
  double swing_ = 0.5;
  double barBeats_ = 4;
  double loopBeats_ = 0;
};

}  // namespace

Score ParseRecipe(std::string_view text, std::string_view file) {
  RecipeReader reader;
  int lineNumber = 0;
  try {
    do {
      // Without a newline, `find` gives the largest value and the line is all that is left.
      const std::size_t length = std::min(text.find('\n'), text.size());
      ++lineNumber;
      reader.ReadLine(text.substr(0, length));
      text.remove_prefix(std::min(length + 1, text.size()));
    } while (!text.empty());
    // Inside the `try`, so mistakes about the recipe as a whole are reported at its last line.
    return reader.Finish();
  } catch (const RecipeMistake& mistake) {
    throw AssetError(file, lineNumber, mistake.what());
  }
}

}  // namespace wrigglet
