/*
 * Drives the mixer from the frame loop through one shared object, made on first use. A frame
 * begins by taking over what has been played and ending finished sources, and ends by committing
 * the sources' settings. Without an open device, the elapsed time itself advances the mixer.
 */
#include "engine/audio/private/AudioOutput.h"

#include "engine/core/Clock.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

namespace Engine {
namespace {

std::unique_ptr<AudioOutput> output;

const ProcessReset reset([] { output.reset(); }, ResetPhase::Services);
const FrameHook receive(FramePhase::Begin, [] { AudioOutput::Get().Receive(Clock::UnscaledDeltaTime()); });
const FrameHook send(FramePhase::End, [] { AudioOutput::Get().Send(); });

} // namespace

AudioOutput& AudioOutput::Get() {
    if (!output)
        output = std::make_unique<AudioOutput>();
    return *output;
}

void AudioOutput::OpenDevice() {
    // Marked before the attempt, so a failure is not retried and warns only once.
    if (std::exchange(m_HasTriedDevice, true))
        return;
    try {
        m_Device.emplace(m_Mixer);
    } catch (const IoException& error) {
        EngineLog::Warning(std::string("There is no sound device, so the game is silent: ") + error.what());
    }
}

void AudioOutput::Send() {
    for (const Handle<AudioSource>& source : m_Sources)
        source->UpdateVoice();
    m_Mixer.Commit();
}

void AudioOutput::Receive(double elapsedSeconds) {
    if (!m_Device) {
        // What was played between two frames has not been sent yet.
        Send();
        RunNullDevice(elapsedSeconds);
    }
    m_Mixer.Poll();
    // Backwards, so that a source removed from the list during its own call shifts only entries
    // already visited.
    for (size_t i = m_Sources.size(); i-- > 0;)
        m_Sources[i]->StopIfFinished();
}

void AudioOutput::RunNullDevice(double seconds) {
    m_FramesDue += seconds * VoiceMixer::SAMPLE_RATE;
    const int64_t frames = std::max<int64_t>(std::llround(m_FramesDue), 0);
    // The rounding error carries over to the next call: steps of 333.4 frames play 333, 334 and
    // 333.
    m_FramesDue -= static_cast<double>(frames);
    if (!m_IsRecording) {
        m_Mixer.Skip(frames);
        return;
    }
    const size_t sampleCount = static_cast<size_t>(frames) * VoiceMixer::CHANNELS;
    m_Recording.resize(m_Recording.size() + sampleCount);
    m_Mixer.Mix(std::span(m_Recording).last(sampleCount));
}

} // namespace Engine
