#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// Decoded sound: interleaved 16-bit samples of one or two channels. A frame is one sample of every channel.
struct Waveform {
    /// The size of a sample of amplitude 1.
    static constexpr float FULL_SCALE = 32768;

    /// An amplitude from -1 to 1 as a sample; what lies outside is clipped.
    static int16_t ToSample(float amplitude);

    std::vector<int16_t> Samples;
    int Channels = 1;
    int SampleRate = 48000;

    int64_t FrameCount() const { return static_cast<int64_t>(Samples.size()) / Channels; }
    double Duration() const { return static_cast<double>(FrameCount()) / SampleRate; }
};

enum class SoundFileFormat {
    Wav = 0,
    Ogg = 1,
};

/// Decodes a mono or stereo WAV or Ogg file. Throws an error that names the file when it is damaged or cut short.
Waveform DecodeSoundFile(std::span<const uint8_t> bytes, std::string_view fileName);

/// The same waveform always gives the same WAV bytes; an Ogg stream has a random serial number.
std::vector<uint8_t> EncodeSoundFile(const Waveform& waveform, SoundFileFormat format);

} // namespace Engine
