// A sound effect or a tune as its recipe describes it: a few voices, and the notes that they play.
#pragma once

#include <cstddef>
#include <vector>

namespace wrigglet {

enum class Wave { Sine, Saw, Noise };

/// An instrument. Times are in seconds and frequencies in hertz.
struct Voice {
  struct Overtone {
    /// Its frequency, as a multiple of the note's.
    float ratio;
    float level;
  };
  /// A resonance at a fixed frequency, like those of a throat.
  struct Formant {
    float frequency;
    float sharpness;
  };
  /// A note starts some way off its pitch, and settles.
  struct Bend {
    float semitones = 0;
    float seconds = 1;
  };
  struct Wobble {
    float rate = 0;
    float depth = 0;
  };

  Wave wave = Wave::Sine;
  float gain = 1;

  std::vector<Overtone> overtones;
  /// How much faster an overtone fades than its note, a second and a multiple of frequency.
  float damping = 0;
  /// Noise is filtered to a band around the note; the higher this is, the narrower the band.
  float sharpness = 1;
  std::vector<Formant> formants;
  /// 0 for none.
  float lowpass = 0;

  float attack = 0.003F;
  /// The time in which the level falls about two thirds of the way to `sustain`.
  float decay = 0.2F;
  float sustain = 0;
  float release = 0.05F;

  Bend bend;
  /// Its depth is in semitones.
  Wobble vibrato;
  /// Its depth is from 0 to 1.
  Wobble tremolo;
};

struct Note {
  std::size_t voice = 0;
  float start = 0;
  /// How long it is held; the voice's release comes after.
  float seconds = 0;
  /// In semitones, with middle C at 60. The note glides from one pitch to the other.
  float pitch = 0;
  float endPitch = 0;
  float level = 1;
};

struct Score {
  std::vector<Voice> voices;
  std::vector<Note> notes;
  /// The level of the loudest sample, from 0 to 1.
  float peak = 0.25F;
  /// How much of a room's echo is mixed in.
  float room = 0;
  /// A tune's length; what rings on past its end sounds at its start. 0 for an effect.
  float loopSeconds = 0;
};

}  // namespace wrigglet
