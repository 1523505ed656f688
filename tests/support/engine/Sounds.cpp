/*
 * Makes clips of one constant level and reads the recorded output back, which interleaves left and
 * right samples.
 */
#include "support/engine/Sounds.h"

#include "engine/audio/Audio.h"
#include "support/engine/Frames.h"

namespace Testing {

using namespace Engine;

Ptr<AudioClip> SteadyClip(float level, double seconds) {
    // Rounded to the nearest whole sample: half a second at a rate of 48000 would give 24000.
    const auto sampleCount = static_cast<size_t>(std::llround(seconds * Audio::SampleRate()));
    return Make<AudioClip>(Waveform{std::vector(sampleCount, Waveform::ToSample(level)), 1, Audio::SampleRate()});
}

std::vector<float> TakeLeftChannel() {
    const std::vector<float> stereo = Audio::TakeRecording();
    std::vector<float> left;
    for (size_t i = 0; i < stereo.size(); i += 2)
        left.push_back(stereo[i]);
    return left;
}

float LevelAfter(double seconds) {
    Audio::StartRecording();
    RunSeconds(seconds);
    const std::vector<float> stereo = Audio::TakeRecording();
    // The recording ends in a left and right pair, so the left sample is second to last.
    return stereo.at(stereo.size() - 2);
}

} // namespace Testing
