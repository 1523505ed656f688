#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/math/Curve.h"

namespace Nivora::Sound {

struct SoundFade {
    /// The share of the volume, over a time from 0 to 1.
    Engine::Curve Curve;
    float Duration = 0;
};

/// The fades that all music shares.
class MusicSystemData : public Asset {
public:
    static constexpr std::string_view RESOURCE_PATH = "Sound/MusicSystemData";

    /// Its duration is the shortest fade-in.
    SoundFade AttackFade{Curve::Linear(0, 0, 1, 1)};
    SoundFade AttackLongFade{Curve::Linear(0, 0, 1, 1)};
    /// Its duration is the default fade-out.
    SoundFade ReleaseFade{Curve::Linear(0, 1, 1, 0)};
    SoundFade ReleaseLongFade{Curve::Linear(0, 1, 1, 0)};
    /// The volume of a new player's source.
    float offsetVolume = 1;
    /// Fades of more seconds than these take the long curves.
    float LongAttackThreshold = 3;
    float LongReleaseThreshold = 3;
    Ptr<AudioMixerGroup> outputMixer;
};

} // namespace Nivora::Sound
