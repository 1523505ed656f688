#pragma once

#include "engine/audio/Waveform.h"
#include "engine/scene/Asset.h"

#include <memory>

namespace Engine {

/// A sound that sources play.
class AudioClip : public Asset {
public:
    explicit AudioClip(std::shared_ptr<const Waveform> waveform);
    explicit AudioClip(Waveform waveform);
    /// From the bytes of a WAV or Ogg file. Throws an error that names the file when it is damaged.
    AudioClip(std::vector<uint8_t> file, std::string_view fileName);

    /// Per channel.
    int SampleCount() const { return m_SampleCount; }
    int SampleRate() const { return m_SampleRate; }
    float Length() const { return static_cast<float>(m_SampleCount) / static_cast<float>(m_SampleRate); }

    bool IsLoaded() const { return m_Waveform != nullptr; }
    /// Frees the decoded samples of a clip that came from a file. Sources that are playing it play on, and the next
    /// one to start decodes it again.
    void Unload();
    const std::shared_ptr<const Waveform>& GetWaveform();

private:
    std::vector<uint8_t> m_File;
    std::shared_ptr<const Waveform> m_Waveform;
    int m_SampleCount;
    int m_SampleRate;
};

} // namespace Engine
