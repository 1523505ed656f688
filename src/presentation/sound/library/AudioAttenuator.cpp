/*
 * Computes the value of a fade at a given moment, from curves loaded as music system data or from
 * straight lines without it. The member fades turn time into a fraction of the duration, let
 * AttackProgress or ReleaseProgress say how much of the change is done, and scale delta by that.
 * The static curves are plain formulas that need no data.
 */
#include "presentation/sound/library/AudioAttenuator.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"

namespace Nivora::Sound {

void AudioAttenuator::LoadSystemData(std::string_view path) {
    m_MusicSystemData = Resources::Load<MusicSystemData>(path);
    if (!m_MusicSystemData)
        EngineLog::Error("フェードデータの読み込みに失敗しました");
}

float AudioAttenuator::AttackProgress(float fraction) const {
    return m_MusicSystemData ? m_MusicSystemData->AttackFade.Curve.Evaluate(fraction) : Math::Clamp01(fraction);
}

// A release curve falls from 1 to 0: it is the volume that is left, not the part that has gone.
float AudioAttenuator::ReleaseProgress(SoundFade MusicSystemData::* fade, float fraction) const {
    // The member pointer picks the fade to read. A curve value of 0.3 means that 0.7 of the change
    // is done.
    return m_MusicSystemData ? 1 - (*m_MusicSystemData.*fade).Curve.Evaluate(fraction) : Math::Clamp01(fraction);
}

float AudioAttenuator::ShortIn(float time, float initial, float delta, float duration) const {
    return initial + delta * AttackProgress(time / duration);
}

float AudioAttenuator::ShortOut(float time, float initial, float delta, float duration) const {
    // The delta is taken away here, so a positive one lowers the value: from 0.8 by 0.8, halfway
    // along a straight line, gives 0.4.
    return initial - delta * ReleaseProgress(&MusicSystemData::ReleaseFade, time / duration);
}

float AudioAttenuator::LongOut(float time, float initial, float delta, float duration) const {
    return initial - delta * ReleaseProgress(&MusicSystemData::ReleaseLongFade, time / duration);
}

float AudioAttenuator::FadeIn(float time, float initial, float delta, float duration) const {
    return ShortIn(time, initial, delta, duration);
}

float AudioAttenuator::FadeOut(float time, float initial, float delta, float duration) const {
    // A duration equal to the threshold counts as long. Without data the choice makes no
    // difference, as both branches are then the same straight line.
    const bool isLong = m_MusicSystemData && duration >= m_MusicSystemData->LongReleaseThreshold;
    return isLong ? LongOut(time, initial, delta, duration) : ShortOut(time, initial, delta, duration);
}

float AudioAttenuator::ExponentialIn(float time, float initial, float delta, float duration) {
    // Starts at 1/1024 of the delta rather than at 0, and reaches the whole of it at the end.
    return initial + delta * std::exp2(10 * (time / duration - 1));
}

float AudioAttenuator::ExponentialOut(float time, float initial, float delta, float duration) {
    // Mirrors ExponentialIn: exact at the start, and 1/1024 of the delta short of the target when
    // time equals duration.
    return initial + delta * (1 - std::exp2(-10 * time / duration));
}

float AudioAttenuator::SinusoidalOut(float time, float initial, float delta, float duration) {
    return initial + delta * std::sin(time / duration * Math::PI / 2);
}

} // namespace Nivora::Sound
