/*
 * Encodes a generated tone as Wav and Ogg and decodes it again, first whole and then cut short, to
 * check what survives and how damage is reported.
 */
#include "engine/audio/Waveform.h"

#include "engine/core/Error.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

Waveform StereoTone() {
    Waveform tone{.Channels = 2, .SampleRate = 22050};
    // The loop counts samples, not frames, so the 200000 samples make 100000 stereo frames whose
    // two channels differ slightly.
    for (int i = 0; i < 200000; ++i)
        tone.Samples.push_back(Waveform::ToSample(0.5f * std::sin(static_cast<float>(i) * 0.05f)));
    return tone;
}

TEST(Waveform, SurvivesBothFileFormats) {
    const Waveform tone = StereoTone();
    EXPECT_EQ(DecodeSoundFile(EncodeSoundFile(tone, SoundFileFormat::Wav), "tone.wav").Samples, tone.Samples);

    const Waveform lossy = DecodeSoundFile(EncodeSoundFile(tone, SoundFileFormat::Ogg), "tone.ogg");
    ASSERT_EQ(lossy.FrameCount(), tone.FrameCount());
    EXPECT_EQ(lossy.SampleRate, tone.SampleRate);
    // Ogg is lossy, so a sample from the middle is compared loosely, against a peak of half of
    // full scale.
    EXPECT_NEAR(lossy.Samples[10021], tone.Samples[10021], 2000);
}

TEST(Waveform, AFileCutShortIsAnErrorThatNamesIt) {
    for (const SoundFileFormat format : {SoundFileFormat::Wav, SoundFileFormat::Ogg}) {
        const std::vector<uint8_t> file = EncodeSoundFile(StereoTone(), format);
        // The cuts leave nothing, a bare beginning, three quarters, and everything but the last
        // ten bytes.
        for (const size_t length : {size_t{0}, size_t{20}, file.size() * 3 / 4, file.size() - 10}) {
            EXPECT_THAT([&] { DecodeSoundFile(std::span(file).first(length), "broken"); },
                        testing::ThrowsMessage<FormatException>(testing::HasSubstr("broken")))
                << length << " of " << file.size();
        }
    }
}

} // namespace
} // namespace Engine
