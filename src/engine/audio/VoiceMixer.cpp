/*
 * Mixes voices into stereo blocks, split into a control side and a mixing side that trade
 * snapshots through two mailboxes. Start, Stop and Seek edit m_Plan, which Mix and Skip see only
 * after Commit. They publish their playheads and clock in return, which the control side sees only
 * after Poll. Each Seek draws a new take number, which tells both sides whether a playhead belongs
 * to the present play.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int FRACTION_BITS = 32;
// Cursors are fixed-point: the upper 32 bits count frames and the lower 32 hold the fraction.
constexpr uint64_t ONE_FRAME = uint64_t{1} << FRACTION_BITS;
constexpr float SAMPLE_SCALE = 1 / Waveform::FULL_SCALE;
constexpr float MAX_PITCH = 16;

/// A gain that moves evenly to its new value over one block, so that a change makes no click.
struct GainRamp {
    GainRamp(float from, float to, int64_t frames)
        : Gain(from * SAMPLE_SCALE), Step((to - from) * SAMPLE_SCALE / static_cast<float>(frames)) {}

    // Steps before it returns, so the last frame of the block lands on the new gain. From 0 to 1
    // over 4 frames it runs 0.25, 0.5, 0.75, 1, times the sample scale.
    float Next() { return Gain += Step; }

    float Gain;
    float Step;
};

uint64_t CursorStep(const Waveform& sound, float pitch) {
    // A pitch of zero, below zero or not a number makes the voice stand still.
    const double speed = pitch > 0 ? std::min(pitch, MAX_PITCH) : 0;
    // At pitch 1, a sound with half the output's rate moves on by half a frame for each output
    // frame.
    return static_cast<uint64_t>(std::llround(speed * sound.SampleRate / VoiceMixer::SAMPLE_RATE * ONE_FRAME));
}

/// Adds the sound to `output`, resampled by linear interpolation.
template <int SourceChannels>
void Accumulate(const Waveform& sound, bool loop, uint64_t cursor, uint64_t step, GainRamp left, GainRamp right,
                std::span<float> output) {
    const int16_t* samples = sound.Samples.data();
    const uint64_t frameCount = static_cast<uint64_t>(sound.FrameCount());
    const uint64_t length = frameCount << FRACTION_BITS;
    // The last frame of a loop blends into the first, so the seam does not click. Otherwise it
    // blends into itself.
    const uint64_t frameAfterLast = loop ? 0 : frameCount - 1;

    for (float *out = output.data(), *end = out + output.size(); out != end; out += VoiceMixer::CHANNELS) {
        if (cursor >= length) {
            if (!loop)
                return;
            cursor %= length;
        }
        const uint64_t frame = cursor >> FRACTION_BITS;
        const int16_t* from = samples + frame * SourceChannels;
        const int16_t* to = samples + (frame + 1 < frameCount ? frame + 1 : frameAfterLast) * SourceChannels;
        // The cast to 32 bits drops the whole frames: a cursor at 1.25 leaves 0.25.
        const float blend = static_cast<float>(static_cast<uint32_t>(cursor)) * (1.0f / ONE_FRAME);

        const float leftSample = from[0] + (to[0] - from[0]) * blend;
        float rightSample = leftSample;
        if constexpr (SourceChannels == 2)
            rightSample = from[1] + (to[1] - from[1]) * blend;
        out[0] += leftSample * left.Next();
        out[1] += rightSample * right.Next();
        cursor += step;
    }
}

/// Brings `stale`, a copy of `current` as it was at `staleAt`, up to date: copies the elements changed after it.
template <class T, size_t N>
void CopyChanged(const std::array<T, N>& current, std::array<T, N>& stale, const std::array<uint64_t, N>& changedAt,
                 uint64_t staleAt) {
    for (size_t i = 0; i < N; ++i) {
        // A draft can be several rounds old, so the test uses the number stored in that draft. A
        // change made in 7 is copied into a draft from 5 but not into one from 7.
        if (changedAt[i] > staleAt)
            stale[i] = current[i];
    }
}

} // namespace

VoiceMixer::VoiceMixer() {
    m_Retired.reserve(MAX_VOICES);
}

std::optional<VoiceMixer::Voice> VoiceMixer::Start(std::shared_ptr<const Waveform> waveform, int64_t position) {
    const auto slot = std::ranges::find_if(m_Slots, [](const Slot& candidate) { return !candidate.Sound; });
    if (slot == m_Slots.end() || !waveform || waveform->FrameCount() == 0)
        return std::nullopt;

    const Voice voice = static_cast<Voice>(slot - m_Slots.begin());
    // Replaces the whole entry, so no settings of the slot's last play remain. The plan holds a
    // bare pointer, taken before the move, and the slot owns the sound.
    Edit(voice) = {.Sound = waveform.get()};
    slot->Sound = std::move(waveform);
    // Needs the slot's sound for its length, so it comes after the move.
    Seek(voice, position);
    return voice;
}

void VoiceMixer::Stop(Voice voice) {
    // The mixing side may still be reading this sound through the last committed plan, so its
    // owner is set aside with that plan's number. The move leaves the slot empty and free for the
    // next Start.
    m_Retired.push_back({std::move(m_Slots[voice].Sound), m_Plan.Number});
    Edit(voice) = {};
}

void VoiceMixer::Seek(Voice voice, int64_t position) {
    Slot& slot = m_Slots[voice];
    // The frame count itself is allowed and means the end.
    slot.Position = std::clamp<int64_t>(position, 0, slot.Sound->FrameCount());
    slot.Finished = false;
    PlannedVoice& planned = Edit(voice);
    planned.FirstFrame = slot.Position;
    // Makes the mixing side start a new playhead, and makes Poll pass over reports on the old one.
    planned.Take = ++m_LastTake;
}

void VoiceMixer::Commit() {
    ++m_Plan.Number;
    Plan& draft = m_PlanMail.Draft();
    CopyChanged(m_Plan.Voices, draft.Voices, m_EditedIn, draft.Number);
    draft.Number = m_Plan.Number;
    m_PlanMail.Publish();
}

void VoiceMixer::Poll() {
    const Progress& progress = m_ProgressMail.Latest();
    m_PolledClock = progress.Clock;
    for (Voice voice = 0; voice < MAX_VOICES; ++voice) {
        const Playhead& playhead = progress.Playheads[voice];
        // A report on an earlier take would overwrite the position that Seek has just set.
        if (playhead.Take == m_Plan.Voices[voice].Take) {
            m_Slots[voice].Position = static_cast<int64_t>(playhead.Cursor >> FRACTION_BITS);
            m_Slots[voice].Finished = playhead.Finished;
        }
    }
    // Strictly newer: a sound stopped under plan 7 is let go once a block has been mixed with plan
    // 8 or later.
    std::erase_if(m_Retired, [&](const RetiredSound& retired) { return retired.LastPlanNumber < progress.PlanNumber; });
}

void VoiceMixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    Advance(std::ssize(output) / CHANNELS, output.data());
    // Clamped after all voices are summed, so loud voices may still cancel each other out.
    for (float& sample : output)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

void VoiceMixer::Skip(int64_t frames) {
    // With no output the playheads and the clock move just as they do in Mix.
    Advance(frames, nullptr);
}

void VoiceMixer::Advance(int64_t frames, float* output) {
    const Plan& plan = m_PlanMail.Latest();
    ++m_Progress.Block;
    for (Voice voice = 0; voice < MAX_VOICES; ++voice) {
        if (plan.Voices[voice].Sound) {
            AdvanceVoice(plan.Voices[voice], m_Progress.Playheads[voice], frames, output);
            m_AdvancedIn[voice] = m_Progress.Block;
        }
    }
    m_Progress.PlanNumber = plan.Number;
    m_Progress.Clock += frames;

    Progress& draft = m_ProgressMail.Draft();
    CopyChanged(m_Progress.Playheads, draft.Playheads, m_AdvancedIn, draft.Block);
    draft.Block = m_Progress.Block;
    draft.PlanNumber = m_Progress.PlanNumber;
    draft.Clock = m_Progress.Clock;
    m_ProgressMail.Publish();
}

void VoiceMixer::AdvanceVoice(const PlannedVoice& voice, Playhead& playhead, int64_t frames, float* output) const {
    const VoiceSettings& settings = voice.Settings;
    const Waveform& sound = *voice.Sound;
    // The fresh playhead has not sounded yet, so its gains do not ramp from those of the former
    // play.
    if (playhead.Take != voice.Take)
        playhead = {.Take = voice.Take, .Cursor = static_cast<uint64_t>(voice.FirstFrame) << FRACTION_BITS};
    if (playhead.Finished || settings.Paused)
        return;

    const int64_t clock = m_Progress.Clock;
    // With the clock at 1000, a block of 500, a start at 1200 and an end at 1400, `first` is 200
    // and `count` is 200.
    const int64_t first = std::clamp(settings.StartTime, clock, clock + frames) - clock;
    const int64_t count = std::clamp(settings.EndTime, clock, clock + frames) - clock - first;
    // Set before the early return, so a play whose end has already passed still finishes.
    playhead.Finished = settings.EndTime <= clock + frames;
    if (count <= 0)
        return;

    const uint64_t step = CursorStep(sound, settings.Pitch);
    if (output) {
        // The first stretch begins at its full gain, which keeps the sound's attack. Later ones
        // ramp from the gain of the stretch before.
        const GainRamp left(playhead.HasSounded ? playhead.LeftGain : settings.LeftGain, settings.LeftGain, count);
        const GainRamp right(playhead.HasSounded ? playhead.RightGain : settings.RightGain, settings.RightGain, count);
        const std::span stretch(output + first * CHANNELS, static_cast<size_t>(count * CHANNELS));
        const auto accumulate = sound.Channels == 1 ? Accumulate<1> : Accumulate<2>;
        accumulate(sound, settings.Loop, playhead.Cursor, step, left, right, stretch);
    }
    playhead.LeftGain = settings.LeftGain;
    playhead.RightGain = settings.RightGain;
    playhead.HasSounded = true;

    const uint64_t length = static_cast<uint64_t>(sound.FrameCount()) << FRACTION_BITS;
    // Accumulate works on a copy of the cursor. Moving it here brings mixed and skipped blocks to
    // the same place.
    playhead.Cursor += step * static_cast<uint64_t>(count);
    if (settings.Loop)
        playhead.Cursor %= length;
    else if (playhead.Cursor >= length)
        playhead.Finished = true;
}

} // namespace Engine
