/*
 * Plays a score in four steps whose order matters. The notes are mixed, then the echo is added,
 * then a tune's overhang is folded onto its start, so that the echo's tail is folded with it.
 * Scaling comes last, when the loudest sample is known.
 */
#include "art/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "art/sound/note_synth.h"
#include "art/sound/room.h"

namespace wrigglet {
namespace {

/// Until the last note and its echo have died away.
float RingingSeconds(const Score& score) {
  float end = 0;
  for (const Note& note : score.notes) {
    // Every note is looked at, since a long early one can outlast the last to start.
    end = std::max(end, note.start + note.seconds + score.voices[note.voice].release);
  }
  return score.room > 0 ? end + kRoomSeconds : end;
}

std::vector<float> MixNotes(const Score& score) {
  // A tune plays the same few notes over and over, so each is synthesised once.
  constexpr float kLengthsPerSecond = 200;
  using Sound = std::tuple<std::size_t, float, float, long>;
  std::map<Sound, std::vector<const Note*>> notesBySound;
  for (const Note& note : score.notes) {
    // Lengths are compared in steps of 1/200 second, as rounding makes equal steps differ
    // slightly: 0.501 and 0.502 both give 100. The first note of a group then stands for all of
    // them.
    const long length = std::lround(note.seconds * kLengthsPerSecond);
    notesBySound[{note.voice, note.pitch, note.endPitch, length}].push_back(&note);
  }

  // At least as long as the loop, so that a tune which ends in rests keeps them.
  std::vector<float> mix(SampleCount(std::max(RingingSeconds(score), score.loopSeconds)));
  for (const auto& [sound, notes] : notesBySound) {
    const std::vector<float> samples = SynthesiseNote(score.voices[notes[0]->voice], *notes[0]);
    for (const Note* note : notes) {
      const std::size_t start = SampleCount(note->start);
      // The shared samples may be a little longer than this note's own, and so could run past the
      // end of the mix.
      const std::size_t count = std::min(samples.size(), mix.size() - start);
      for (std::size_t i = 0; i < count; ++i) mix[start + i] += note->level * samples[i];
    }
  }
  return mix;
}

void WrapAround(std::vector<float>& mix, std::size_t length) {
  // In a loop of 100 samples, sample 230 is added to sample 30, so even a tail longer than the
  // loop finds its place. `length` must not be 0.
  for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

Samples ScaledToPeak(const std::vector<float>& mix, float peak) {
  // Starts just above 0, so that a silent mix is not divided by 0.
  float loudest = std::numeric_limits<float>::epsilon();
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  const float scale = peak * std::numeric_limits<Samples::value_type>::max() / loudest;

  Samples samples(mix.size());
  std::ranges::transform(mix, samples.begin(), [scale](float sample) {
    return static_cast<Samples::value_type>(std::lrint(sample * scale));
  });
  return samples;
}

}  // namespace

float SecondsOf(const Score& score) {
  // Must agree with the length that `MixNotes` and `WrapAround` leave, as the clip states it
  // before any sample exists.
  return score.loopSeconds > 0 ? score.loopSeconds : RingingSeconds(score);
}

Samples Synthesise(const Score& score) {
  std::vector<float> mix = MixNotes(score);
  if (score.room > 0) AddRoomEcho(mix, score.room);
  if (score.loopSeconds > 0) WrapAround(mix, SampleCount(score.loopSeconds));
  return ScaledToPeak(mix, score.peak);
}

}  // namespace wrigglet
