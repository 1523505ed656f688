/*
 * Turns a sound's name and id into samples: words within the name pick a row of a table, and the
 * id shifts the pitch, so that sounds sharing a row can still differ. An effect is a short run of
 * notes played straight into a Synthesizer. A tune goes through Band, which lays melody, chords
 * and drums into one shared track by beat and scale degree; Finish comes last, taking the samples
 * and marking where the bars end.
 */
#include "content/generators/sound/Compositions.h"

#include "content/generators/sound/Synthesizer.h"

namespace Velk::SampleSound {
namespace {

using enum Instrument;

/// A run of notes, `Gap` seconds apart.
struct EffectKind {
    // Matched anywhere in the name, so a narrower word such as "FOOTSTEP_GRASS" has to stand in an
    // earlier row than "FOOTSTEP".
    std::vector<std::string_view> Words;
    Note First;
    // Semitones above the first note's key, one note for each; at least one is needed, since the
    // track's length is worked out from their count less one.
    std::vector<int> Intervals{0};
    double Gap = 0;
};

// The first kind with a word in the name is taken; the last serves for the rest.
const EffectKind EFFECT_KINDS[] = {
    {{"FOOTSTEP_GRASS"}, {Hiss, 0, 0.07, 96, -10, 0.1}},
    {{"FOOTSTEP"}, {Drum, 0, 0.06, 70, -12, 0.12}},
    {{"CANCEL", "OFF_FROM", "CLOSE_EPISODE", "BACK_TO"}, {Harp, 0, 0.12, 79}, {0, -5}, 0.05},
    {{"FAILED"}, {Flute, 0, 0.22, 67}, {0, -1, -2, -7}, 0.16},
    {{"OK", "SELECT", "ACTION_SET", "EQUIP"}, {Harp, 0, 0.14, 76}, {0, 7}, 0.05},
    {{"PRESS", "CLICK", "TAP", "SWITCH", "TAB", "SLIDER", "COUNT", "GAUGE", "TARGET"}, {Harp, 0, 0.05, 84, -2, 0.2}},
    {{"PAGE", "BOOK", "ZOOM", "SCALE", "TRANSIT", "SUCTION"}, {Hiss, 0, 0.25, 84, 18, 0.4}},
    {{"EXPLOSION", "BREAK_", "ENEMY_BREAK", "DEFEAT", "DOOR", "BOSS"}, {Drum, 0, 0.5, 50, -18, 0.6}, {0, -3}, 0.07},
    {{"HIT", "DAMAGE", "GUARD", "ATTACK", "CLACK"}, {Drum, 0, 0.16, 60, -20, 0.6}},
    {{"MONEY", "CHINK", "DROP", "RECEIVE"}, {Bell, 0, 0.25, 88, 0, 0.2}, {0, 5}, 0.06},
    {{"VANISH", "DISAPPEAR", "EXIT", "DEPARTURE"}, {Flute, 0, 0.35, 86, -24, 0.2}},
    {{"WARP", "TELEPORT", "APPEAR", "ARRIVAL", "CUTIN", "MERGING"}, {Flute, 0, 0.35, 62, 24, 0.2}},
    {{"CLEAR", "SUCCESS", "COMPLETE", "_UP", "MAX", "RESULT", "START"}, {Harp, 0, 0.45, 69}, {0, 4, 7, 12}, 0.09},
    {{}, {Bell, 0, 0.3, 78, 0, 0.2}, {0, 7, 12}, 0.05},
};

using Scale = std::array<int, 7>;
// Semitones above the root for each of the seven degrees.
constexpr Scale MAJOR{0, 2, 4, 5, 7, 9, 11};
constexpr Scale MINOR{0, 2, 3, 5, 7, 8, 10};

struct Step {
    // Counted from 0 at the root; 7 is the root an octave up, and negative degrees lie below it.
    int Degree;
    double Beats;
};

struct Mood {
    std::vector<std::string_view> Words;
    uint32_t BeatsPerMinute;
    Scale Keys;
    /// The scale degree of each bar's chord.
    std::vector<int> Chords;
    Instrument Lead;
    bool HasDrums = false;
    /// Made up from the chords when empty.
    std::vector<Step> Melody;
};

// Eight bars of four beats, matching the title mood's eight chords; a change to either has to keep
// them equal.
const std::vector<Step> TITLE_MELODY = {
    {4, 1.5}, {2, 0.5}, {4, 1}, {7, 1}, {6, 1.5}, {5, 0.5}, {4, 2}, {5, 1.5}, {4, 0.5}, {2, 1}, {5, 1}, {4, 3}, {2, 1},
    {3, 1.5}, {4, 0.5}, {5, 1}, {7, 1}, {9, 1.5}, {8, 0.5}, {7, 1}, {4, 1},   {5, 1},   {7, 1}, {8, 1}, {6, 1}, {7, 4},
};

const Mood MOODS[] = {
    {{"TITLE"}, 96, MAJOR, {0, 4, 5, 2, 3, 0, 4, 0}, Flute, false, TITLE_MELODY},
    {{"BATTLE"}, 150, MINOR, {0, 5, 6, 4}, Flute, true},
    {{"DUNGEON", "NIGHT"}, 84, MINOR, {0, 3, 5, 4}, Bell},
    {{"GACHA", "SHOP", "RESULT", "RANKING"}, 126, MAJOR, {0, 3, 1, 4}, Bell, true},
    {{}, 105, MAJOR, {0, 5, 3, 4}, Flute},
};

template <class Row, size_t Count>
const Row& FindByName(const Row (&rows)[Count], std::string_view name) {
    const auto isInName = [&](std::string_view word) { return name.find(word) != std::string_view::npos; };
    // The search stops short of the last row, so finding nothing yields a pointer to that row,
    // which is the fallback and needs no words.
    return *std::find_if(rows, rows + Count - 1,
                         [&](const Row& row) { return std::ranges::any_of(row.Words, isInName); });
}

/// Plays one tune's parts, by beat and scale degree.
class Band {
public:
    static constexpr int BEATS_PER_BAR = 4;
    static constexpr int OCTAVE = 7;

    // The mood is kept by reference and must outlive the band. m_Track is sized through Seconds,
    // which reads m_Mood, so m_Mood has to stay declared before it.
    Band(const Mood& mood, int rootKey)
        : m_Mood(mood), m_RootKey(rootKey), m_Track(Seconds(BEATS_PER_BAR * static_cast<double>(mood.Chords.size()))) {}

    void PlayMelody(const std::vector<Step>& melody, Instrument voice, int octaves) {
        double beat = 0;
        for (const Step& step : melody) {
            Play(voice, beat, step.Beats, step.Degree + octaves * OCTAVE, 0.2);
            beat += step.Beats;
        }
    }

    void PlayChord(int bar) {
        const int chord = m_Mood.Chords[bar];
        const double start = bar * BEATS_PER_BAR;
        Play(Pad, start, BEATS_PER_BAR + 0.5, chord + 2, 0.05);
        Play(Bass, start, 2, chord - 2 * OCTAVE, 0.2);
        Play(Bass, start + 2, 2, chord + 4 - 2 * OCTAVE, 0.15);
        double beat = start;
        // Eight notes half a beat apart fill the bar's four beats.
        for (const int interval : {0, 4, 7, 9, 7, 4, 2, 4}) {
            Play(Harp, beat, 0.9, chord + interval - OCTAVE, 0.1);
            beat += 0.5;
        }
    }

    void PlayDrums(int bar, int cymbalsPerBeat) {
        for (int beat = bar * BEATS_PER_BAR; beat < (bar + 1) * BEATS_PER_BAR; ++beat) {
            m_Track.Play({Drum, Seconds(beat), 0.15, beat % 2 == 0 ? 48.0 : 62.0, -14, 0.25});
            for (int cymbal = 0; cymbal < cymbalsPerBeat; ++cymbal)
                m_Track.Play({Hiss, Seconds(beat + (cymbal + 0.5) / cymbalsPerBeat), 0.05, 110, 0, 0.06});
        }
    }

    Tune Finish() const {
        Tune tune{m_Track.Finish(), m_Mood.BeatsPerMinute};
        // Multiplying before dividing keeps rounding from adding up over the bars, and the last
        // end is exactly the sample count.
        for (size_t bar = 1; bar <= m_Mood.Chords.size(); ++bar)
            tune.BarEnds.push_back(static_cast<uint32_t>(tune.Sound.Samples.size() * bar / m_Mood.Chords.size()));
        return tune;
    }

private:
    double Seconds(double beats) const { return beats * 60 / m_Mood.BeatsPerMinute; }

    void Play(Instrument voice, double beat, double beats, int degree, double volume) {
        // Rounds down, not towards zero, so that the index into Keys stays within 0 to 6: degree
        // -3 gives octave -1 and index 4, in major 12 - 7 = 5 semitones below the root.
        const int octave = static_cast<int>(std::floor(static_cast<double>(degree) / OCTAVE));
        const double key = m_RootKey + 12 * octave + m_Mood.Keys[degree - octave * OCTAVE];
        m_Track.Play({voice, Seconds(beat), Seconds(beats), key, 0, volume});
    }

    const Mood& m_Mood;
    int m_RootKey;
    Synthesizer m_Track;
};

// Seeded by the tune's id, so a tune gets the same melody each time. Each rhythm adds up to four
// beats, which keeps the melody in step with the chords.
std::vector<Step> MakeUpMelody(const Mood& mood, int32_t seed) {
    const std::vector<double> rhythms[] = {{1, 1, 2}, {1.5, 0.5, 1, 1}, {0.5, 0.5, 1, 2}, {2, 1, 0.5, 0.5}};
    constexpr int CHORD_TONES[] = {0, 2, 4};
    std::mt19937 random(static_cast<uint32_t>(seed));
    std::vector<Step> melody;
    for (const int chord : mood.Chords) {
        for (const double beats : rhythms[random() % std::size(rhythms)])
            melody.push_back({(chord + CHORD_TONES[random() % std::size(CHORD_TONES)]) % Band::OCTAVE, beats});
    }
    return melody;
}

} // namespace

Waveform ComposeEffect(std::string_view name, int32_t id) {
    const EffectKind& kind = FindByName(EFFECT_KINDS, name);
    Synthesizer track(kind.Gap * static_cast<double>(kind.Intervals.size() - 1) + kind.First.Length);
    Note note = kind.First;
    for (const int interval : kind.Intervals) {
        // Counted from the kind's first key, not the previous note's, so intervals don't pile up.
        note.Key = kind.First.Key + interval + id % 5;
        track.Play(note);
        note.Start += kind.Gap;
    }
    return track.Finish();
}

Tune ComposeTune(std::string_view name, int32_t id, int intensity) {
    const Mood& mood = FindByName(MOODS, name);
    const std::vector<Step> melody = mood.Melody.empty() ? MakeUpMelody(mood, id) : mood.Melody;
    constexpr int MIDDLE_C = 60;

    Band band(mood, MIDDLE_C + id % 7);
    band.PlayMelody(melody, mood.Lead, 1);
    if (intensity > 0)
        band.PlayMelody(melody, Harp, intensity > 1 ? 2 : 0);
    for (int bar = 0; bar < std::ssize(mood.Chords); ++bar) {
        band.PlayChord(bar);
        if (mood.HasDrums)
            band.PlayDrums(bar, 1 << intensity);
    }
    return band.Finish();
}

} // namespace Velk::SampleSound
