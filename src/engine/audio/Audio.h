#pragma once

#include <vector>

/// The sound output. It starts on the null device, whose clock follows the frames' unscaled time and which makes no
/// sound; everything else behaves as it does on a real one. What a frame does to its sources is heard together.
namespace Engine::Audio {

/// Switches to the machine's output. When there is none, warns once and stays silent.
void OpenDevice();

int SampleRate();
/// The audio clock in seconds, which sounds are scheduled on. It does not move within a frame.
double Time();

// On the null device only.

/// Moves the audio clock on, without a frame.
void Step(double seconds);
/// Mixes into memory from now on.
void StartRecording();
/// The interleaved stereo samples that were mixed since the start of the recording or the last call.
std::vector<float> TakeRecording();

} // namespace Engine::Audio
