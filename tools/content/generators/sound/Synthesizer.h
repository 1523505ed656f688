#pragma once

#include "engine/audio/Waveform.h"

#include <random>

namespace Velk::SampleSound {

enum class Instrument {
    Bell,
    Harp,
    Flute,
    Bass,
    Pad,
    Drum,
    Hiss
};

struct Note {
    Instrument Voice = Instrument::Harp;
    /// Seconds.
    double Start = 0;
    double Length = 0;
    /// Semitones; 69 is 440 Hz.
    double Key = 69;
    /// Semitones that the key slides over the note's length.
    double Glide = 0;
    double Volume = 0.3;
};

/// A mono track that notes are added to. The same notes always give the same samples.
class Synthesizer {
public:
    static constexpr int SAMPLE_RATE = 22050;

    /// What rings on past the end comes back at the start, so a track loops without a seam.
    explicit Synthesizer(double seconds);

    void Play(const Note& note);
    Waveform Finish() const;

private:
    std::vector<float> m_Track;
    std::minstd_rand m_Noise;
};

} // namespace Velk::SampleSound
