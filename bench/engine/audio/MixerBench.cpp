/*
 * Times the mixing of one block with 32 voices playing, against the time that block lasts when
 * played. The limit is one percent of it.
 */
#include "engine/audio/VoiceMixer.h"
#include "support/Figure.h"

namespace Engine {

VELK_BENCHMARK(MixVoices) {
    constexpr int VOICES = 32;
    constexpr int BLOCK_FRAMES = 512;

    // The dearest case: stereo, resampled, and each voice on samples of its own.
    const auto mixer = std::make_unique<VoiceMixer>();
    for (int i = 0; i < VOICES; ++i) {
        // 176,400 samples in two channels last two seconds, so without Loop the voices would run
        // out during the timing.
        auto sound = std::make_shared<Waveform>(Waveform{std::vector<int16_t>(4 * 44100, 1000), 2, 44100});
        mixer->Settings(*mixer->Start(std::move(sound), 0)) = {.Pitch = 1 + i * 0.01f, .Loop = true};
    }
    mixer->Commit();

    std::vector<float> block(BLOCK_FRAMES * VoiceMixer::CHANNELS);
    const auto mix = [&] {
        mixer->Mix(block);
        Bench::DoNotOptimize(block.data());
    };
    const double realTime = static_cast<double>(BLOCK_FRAMES) / VoiceMixer::SAMPLE_RATE;
    Bench::ReportRatio("mix 32 voices, against real time", Bench::Time(mix), realTime, 0.01);
    Bench::ReportNoAllocation("mix a block", mix);
}

} // namespace Engine
