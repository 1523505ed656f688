/*
 * Decodes a sound file when the clip is made, and again on demand after Unload. The sample count
 * and rate are copied out, so they can be read while the samples are gone.
 */
#include "engine/audio/AudioClip.h"

#include "engine/content/ContentFile.h"

namespace Engine {

VELK_REGISTER(AudioClip) {}

const ContentLoader clipLoader({".wav", ".ogg"}, [](ContentFile& file) -> Ptr<Asset> {
    return Make<AudioClip>(Bytes(file.Data().begin(), file.Data().end()), file.Path());
});

AudioClip::AudioClip(std::shared_ptr<const Waveform> waveform)
    : m_Waveform(std::move(waveform)), m_SampleCount(static_cast<int>(m_Waveform->FrameCount())),
      m_SampleRate(m_Waveform->SampleRate) {}

AudioClip::AudioClip(Waveform waveform) : AudioClip(std::make_shared<const Waveform>(std::move(waveform))) {}

AudioClip::AudioClip(std::vector<uint8_t> file, std::string_view fileName)
    : AudioClip(DecodeSoundFile(file, fileName)) {
    // Kept for decoding again, and moved only after the delegated constructor has read it.
    m_File = std::move(file);
}

void AudioClip::Unload() {
    // A clip made from a waveform has no file to return to, so it keeps its samples.
    if (!m_File.empty())
        m_Waveform.reset();
}

const std::shared_ptr<const Waveform>& AudioClip::GetWaveform() {
    if (!m_Waveform)
        m_Waveform = std::make_shared<const Waveform>(DecodeSoundFile(m_File, Name()));
    return m_Waveform;
}

} // namespace Engine
