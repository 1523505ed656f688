#pragma once

#include "engine/audio/TripleBuffer.h"
#include "engine/audio/Waveform.h"

#include <limits>
#include <memory>
#include <optional>

namespace Engine {

/// How one voice sounds. Times are frames of the output clock.
struct VoiceSettings {
    static constexpr int64_t NEVER = std::numeric_limits<int64_t>::max();

    float LeftGain = 1;
    float RightGain = 1;
    float Pitch = 1;
    bool Loop = false;
    bool Paused = false;
    int64_t StartTime = 0;
    int64_t EndTime = NEVER;
};

/// Sums playing waveforms into stereo output.
///
/// The main thread edits the voices freely and sends them all with `Commit`, so the edits of one frame are heard
/// together. The audio thread answers after every block with the clock and the positions, which `Poll` takes as one
/// consistent picture. Each side brings the buffer it hands over up to date by copying only the voices that have
/// changed since that buffer was last filled. The audio thread neither locks nor allocates, and a waveform is freed
/// only on the main thread, once the audio thread has let go of it.
class VoiceMixer {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int CHANNELS = 2;
    static constexpr int MAX_VOICES = 256;

    /// The slot of a voice, valid from `Start` until `Stop`.
    using Voice = int;

    VoiceMixer();

    // Main thread.

    /// Returns nothing when every voice is taken.
    std::optional<Voice> Start(std::shared_ptr<const Waveform> waveform, int64_t position);
    /// Frees the slot; a voice that has finished by itself needs this too.
    void Stop(Voice voice);
    void Seek(Voice voice, int64_t position);
    /// To change before the next `Commit`; a change made through the reference after it is not sent.
    VoiceSettings& Settings(Voice voice) { return Edit(voice).Settings; }
    int64_t Position(Voice voice) const { return m_Slots[voice].Position; }
    bool HasFinished(Voice voice) const { return m_Slots[voice].Finished; }
    /// Frames of output so far, as of the last `Poll`.
    int64_t Clock() const { return m_PolledClock; }
    void Commit();
    void Poll();

    // Audio thread.

    /// Fills `output` with the next interleaved stereo frames.
    void Mix(std::span<float> output);
    /// Moves the clock and the voices exactly as `Mix` would, without making sound.
    void Skip(int64_t frames);

private:
    /// A voice as the main thread wants it.
    struct PlannedVoice {
        const Waveform* Sound = nullptr;
        /// Changes with every start and seek, and tells the audio thread to go on from `FirstFrame`.
        uint64_t Take = 0;
        int64_t FirstFrame = 0;
        VoiceSettings Settings;
    };

    /// A voice as the audio thread has played it.
    struct Playhead {
        uint64_t Take = 0;
        /// Frames of the waveform, in fixed point.
        uint64_t Cursor = 0;
        float LeftGain = 0;
        float RightGain = 0;
        bool HasSounded = false;
        bool Finished = false;
    };

    struct Plan {
        uint64_t Number = 0;
        std::array<PlannedVoice, MAX_VOICES> Voices;
    };

    struct Progress {
        /// Counts the blocks mixed or skipped.
        uint64_t Block = 0;
        uint64_t PlanNumber = 0;
        int64_t Clock = 0;
        std::array<Playhead, MAX_VOICES> Playheads;
    };

    struct Slot {
        std::shared_ptr<const Waveform> Sound;
        int64_t Position = 0;
        bool Finished = false;
    };

    struct RetiredSound {
        std::shared_ptr<const Waveform> Sound;
        uint64_t LastPlanNumber = 0;
    };

    /// The voice of the plan, marked as changed in the next one.
    PlannedVoice& Edit(Voice voice) {
        m_EditedIn[voice] = m_Plan.Number + 1;
        return m_Plan.Voices[voice];
    }

    void Advance(int64_t frames, float* output);
    void AdvanceVoice(const PlannedVoice& voice, Playhead& playhead, int64_t frames, float* output) const;

    Plan m_Plan;
    /// The number of the first plan that holds each voice as it is now.
    std::array<uint64_t, MAX_VOICES> m_EditedIn{};
    std::array<Slot, MAX_VOICES> m_Slots;
    std::vector<RetiredSound> m_Retired;
    uint64_t m_LastTake = 0;
    int64_t m_PolledClock = 0;

    TripleBuffer<Plan> m_PlanMail;
    TripleBuffer<Progress> m_ProgressMail;

    Progress m_Progress;
    /// The last block that moved each playhead.
    std::array<uint64_t, MAX_VOICES> m_AdvancedIn{};
};

} // namespace Engine
