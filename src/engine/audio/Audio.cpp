/*
 * Passes the calls on to the one AudioOutput, whose mixer holds the clock.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/private/AudioOutput.h"

namespace Engine {

void Audio::OpenDevice() {
    AudioOutput::Get().OpenDevice();
}

int Audio::SampleRate() {
    return VoiceMixer::SAMPLE_RATE;
}

double Audio::Time() {
    // The clock counts output frames. Casting before the division keeps the fraction of a second.
    return static_cast<double>(AudioOutput::Get().Mixer().Clock()) / VoiceMixer::SAMPLE_RATE;
}

void Audio::Step(double seconds) {
    AudioOutput::Get().Receive(seconds);
}

void Audio::StartRecording() {
    AudioOutput::Get().StartRecording();
}

std::vector<float> Audio::TakeRecording() {
    return AudioOutput::Get().TakeRecording();
}

} // namespace Engine
