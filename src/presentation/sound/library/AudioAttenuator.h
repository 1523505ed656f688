#pragma once

#include "presentation/sound/library/music/MusicSystemData.h"

namespace Nivora::Sound {

/// Fade curves. Each gives the value at `time` of a fade that starts at `initial` and changes by `delta` over
/// `duration`. The instance's curves are the music system data's, or straight lines without it.
class AudioAttenuator : public Object {
public:
    void LoadSystemData(std::string_view path);

    float ShortIn(float time, float initial, float delta, float duration) const;
    float ShortOut(float time, float initial, float delta, float duration) const;
    float LongOut(float time, float initial, float delta, float duration) const;
    float FadeIn(float time, float initial, float delta, float duration) const;
    float FadeOut(float time, float initial, float delta, float duration) const;

    static float ExponentialIn(float time, float initial, float delta, float duration);
    static float ExponentialOut(float time, float initial, float delta, float duration);
    static float SinusoidalOut(float time, float initial, float delta, float duration);

private:
    /// How much of the change is done at that point of the fade.
    float AttackProgress(float fraction) const;
    float ReleaseProgress(SoundFade MusicSystemData::* fade, float fraction) const;

    Ptr<MusicSystemData> m_MusicSystemData;
};

} // namespace Nivora::Sound
