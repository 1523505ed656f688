#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/audio/private/SoundDevice.h"

namespace Engine {

/// Joins the sources to the mixer, and the mixer to a device or to memory.
class AudioOutput {
public:
    static AudioOutput& Get();

    VoiceMixer& Mixer() { return m_Mixer; }
    /// A source is listed while it has a voice.
    void Add(AudioSource& source) { m_Sources.push_back(&source); }
    void Remove(AudioSource& source) { std::erase(m_Sources, &source); }

    void OpenDevice();
    /// Hands the sources' settings to the audio thread.
    void Send();
    /// Lets the null device play for so long, then takes the clock and ends the sources that have finished.
    void Receive(double elapsedSeconds);

    void StartRecording() { m_IsRecording = true; }
    std::vector<float> TakeRecording() { return std::exchange(m_Recording, {}); }

private:
    void RunNullDevice(double seconds);

    VoiceMixer m_Mixer;
    std::optional<SoundDevice> m_Device;
    bool m_HasTriedDevice = false;
    std::vector<Handle<AudioSource>> m_Sources;
    /// The part of a sample frame that the null device is behind.
    double m_FramesDue = 0;
    bool m_IsRecording = false;
    std::vector<float> m_Recording;
};

} // namespace Engine
