#pragma once

#include "engine/audio/AudioClip.h"

/// Sounds whose every sample can be told in the null device's recording.
namespace Testing {

/// A mono clip at the output's rate that holds one level throughout.
Engine::Ptr<Engine::AudioClip> SteadyClip(float level, double seconds = 1);

/// The left channel of what was recorded since the last call.
std::vector<float> TakeLeftChannel();

/// Runs frames for so long and returns the left channel's last sample.
float LevelAfter(double seconds);

} // namespace Testing
