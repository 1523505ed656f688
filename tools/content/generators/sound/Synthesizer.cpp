/*
 * Mixes notes into one float track and converts the sum to 16-bit samples at the end. Play picks
 * the instrument's row from a table, shapes harmonics and noise with an envelope and adds the
 * result to what is there; Finish only reads the track, so more notes may follow it. The noise
 * generator runs on from note to note, so the order of noisy notes affects the samples.
 */
#include "content/generators/sound/Synthesizer.h"

#include <numbers>

namespace Velk::SampleSound {
namespace {

struct Timbre {
    /// The strengths of the first three harmonics, and of noise filtered at the note's key.
    double Harmonics[3];
    double Noise;
    double AttackSeconds;
    double ReleaseSeconds;
    /// How far the note dies away over its length, as a power of e.
    double Decay;
};

// Indexed by the Instrument value, so the rows must keep that enum's order.
constexpr Timbre TIMBRES[] = {
    /* Bell  */ {{0.8, 0, 0.2}, 0, 0.002, 0.02, 4.5},
    /* Harp  */ {{0.6, 0.28, 0.12}, 0, 0.003, 0.02, 4},
    /* Flute */ {{0.85, 0.1, 0.05}, 0.02, 0.03, 0.06, 0.5},
    /* Bass  */ {{0.7, 0.25, 0.05}, 0, 0.008, 0.04, 1.5},
    /* Pad   */ {{0.7, 0.2, 0.1}, 0, 0.35, 0.45, 0},
    /* Drum  */ {{0.85, 0, 0}, 0.6, 0.001, 0.02, 5},
    /* Hiss  */ {{0, 0, 0}, 1, 0.01, 0.03, 3},
};

double Frequency(double key) {
    return 440 * std::exp2((key - 69) / 12);
}

// Gets all three harmonics from one sine and one cosine: sin 2x is sin x times 2 cos x, and sin 3x
// is sin x times (3 - 4 sin x sin x).
double Tone(const Timbre& timbre, double phase) {
    const double sine = std::sin(phase);
    const double cosine = std::cos(phase);
    return sine *
           (timbre.Harmonics[0] + timbre.Harmonics[1] * 2 * cosine + timbre.Harmonics[2] * (3 - 4 * sine * sine));
}

} // namespace

Synthesizer::Synthesizer(double seconds) : m_Track(static_cast<size_t>(std::llround(seconds * SAMPLE_RATE))) {}

void Synthesizer::Play(const Note& note) {
    const Timbre& timbre = TIMBRES[static_cast<int>(note.Voice)];
    const auto first = static_cast<size_t>(note.Start * SAMPLE_RATE);
    const int count = static_cast<int>(note.Length * SAMPLE_RATE);
    // Glide and decay are per-sample factors that compound over the note: a glide of 12 has
    // doubled the step after count samples.
    const double glide = std::exp2(note.Glide / 12 / count);
    const double decay = std::exp(-timbre.Decay / count);
    const std::span<float> track = m_Track;

    double step = 2 * std::numbers::pi * Frequency(note.Key) / SAMPLE_RATE;
    double volume = note.Volume;
    double phase = 0;
    double noise = 0;
    for (int i = 0; i < count; ++i, phase += step, step *= glide, volume *= decay) {
        // A one-pole low-pass: the step sets how far the noise moves towards each new random
        // value, so higher keys hiss brighter, and the cap at 1 prevents overshoot.
        if (timbre.Noise > 0)
            noise += (2.0 * m_Noise() / m_Noise.max() - 1 - noise) * std::fmin(step, 1);
        const double attack = i / (timbre.AttackSeconds * SAMPLE_RATE);
        const double release = (count - i) / (timbre.ReleaseSeconds * SAMPLE_RATE);
        const double envelope = std::fmin(1, std::fmin(attack, release));
        const double sample = (Tone(timbre, phase) + noise * timbre.Noise) * envelope * volume;
        track[(first + i) % track.size()] += static_cast<float>(sample);
    }
}

Waveform Synthesizer::Finish() const {
    Waveform waveform{.Samples = std::vector<int16_t>(m_Track.size()), .SampleRate = SAMPLE_RATE};
    std::ranges::transform(m_Track, waveform.Samples.begin(), Waveform::ToSample);
    return waveform;
}

} // namespace Velk::SampleSound
