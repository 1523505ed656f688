/*
 * Controls one voice of the shared mixer and derives its gains from volume, group and position.
 * PlayScheduled starts the voice and adds the source to AudioOutput, and Stop undoes both.
 * UpdateVoice and StopIfFinished use m_Voice unchecked, so they may run only between the two.
 * While there is no voice, m_RestingPosition holds the place to start from.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/private/AudioOutput.h"
#include "engine/math/Math.h"

namespace Engine {
namespace {

/// How much of a sound right beside the listener is taken from the far ear.
constexpr float STRONGEST_PAN = 0.8f;
/// Nearer than this a sound drifts to the middle, so that it does not jump sides as it passes through the listener.
constexpr float FULL_PAN_DISTANCE = 1;

VoiceMixer& Mixer() {
    return AudioOutput::Get().Mixer();
}

int64_t ToOutputFrames(double audioTime) {
    // Rounded, since a time that falls a hair short of a frame in floating point would otherwise
    // land one frame early.
    return Math::TruncateToInt64(std::round(audioTime * VoiceMixer::SAMPLE_RATE));
}

} // namespace

VELK_REGISTER(AudioSource) {
    VELK_FIELDS(m_Clip, m_OutputGroup, m_Volume, m_Pitch, m_Loop, m_Mute, m_PlayOnStart, m_SpatialBlend, m_Rolloff,
                m_MinDistance, m_MaxDistance);
    VELK_METHODS(Play, Stop);
}

void AudioSource::SetClip(Ptr<AudioClip> clip) {
    if (clip == m_Clip)
        return;
    // Comes before the swap, as the voice and the position belong to the old clip.
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = Math::Clamp01(volume);
}

void AudioSource::SetRolloff(AudioRolloff rolloff, float minDistance, float maxDistance) {
    m_Rolloff = rolloff;
    m_MinDistance = minDistance;
    m_MaxDistance = maxDistance;
}

void AudioSource::Play() {
    // A start time that the clock has already reached means at once.
    PlayScheduled(0);
}

void AudioSource::PlayDelayed(float seconds) {
    PlayScheduled(Audio::Time() + seconds);
}

void AudioSource::PlayScheduled(double audioTime) {
    if (!m_Clip || !IsEnabled() || !GetSceneObject()->IsActiveInHierarchy())
        return;
    // Read before Stop, which resets the position. A paused source does not count as playing, so
    // it goes on from where it was paused.
    const int position = IsPlaying() ? 0 : SamplePosition();
    Stop();
    m_Voice = Mixer().Start(m_Clip->GetWaveform(), position);
    // There is no voice when all slots are taken or the clip has no frames. The source then stays
    // stopped.
    if (!m_Voice)
        return;
    Mixer().Settings(*m_Voice).StartTime = ToOutputFrames(audioTime);
    AudioOutput::Get().Add(*this);
}

void AudioSource::SetScheduledEnd(double audioTime) {
    if (m_Voice)
        Mixer().Settings(*m_Voice).EndTime = ToOutputFrames(audioTime);
}

void AudioSource::Stop() {
    m_RestingPosition = 0;
    m_PausedAt.reset();
    if (!m_Voice)
        return;
    // Empties m_Voice in the same step, so a second Stop finds nothing to hand back.
    Mixer().Stop(*std::exchange(m_Voice, std::nullopt));
    AudioOutput::Get().Remove(*this);
}

void AudioSource::Pause() {
    // Pausing twice keeps the time of the first pause.
    if (IsPlaying())
        m_PausedAt = Mixer().Clock();
}

void AudioSource::UnPause() {
    if (!m_PausedAt)
        return;
    // m_Voice is set whenever m_PausedAt is: Pause needs a voice, and Stop clears both.
    int64_t& startTime = Mixer().Settings(*m_Voice).StartTime;
    // With a start at frame 1000, a pause at 400 and a return at 900, the start moves to 1500 and
    // is still 600 frames ahead. A play that had already begun needs no shift, as its playhead
    // stood still.
    if (startTime > *m_PausedAt)
        startTime += Mixer().Clock() - *m_PausedAt;
    m_PausedAt.reset();
}

int AudioSource::SamplePosition() const {
    return m_Voice ? static_cast<int>(Mixer().Position(*m_Voice)) : m_RestingPosition;
}

void AudioSource::SetSamplePosition(int sample) {
    if (m_Voice)
        Mixer().Seek(*m_Voice, sample);
    else
        m_RestingPosition = sample;
}

float AudioSource::Time() const {
    return m_Clip ? static_cast<float>(static_cast<double>(SamplePosition()) / m_Clip->SampleRate()) : 0;
}

void AudioSource::SetTime(float seconds) {
    if (m_Clip)
        SetSamplePosition(Math::RoundToInt(static_cast<double>(seconds) * m_Clip->SampleRate()));
}

void AudioSource::WhenStarted() {
    if (m_PlayOnStart)
        Play();
}

void AudioSource::UpdateVoice() const {
    const float gain = (m_Mute ? 0 : m_Volume) * (m_OutputGroup ? m_OutputGroup->TotalGain() : 1);
    const Gains spatial = SpatialGains();
    // One voice with a volume or a position that is not a number would silence the whole mix.
    const auto audible = [](float value) { return std::isfinite(value) ? value : 0; };

    VoiceSettings& settings = Mixer().Settings(*m_Voice);
    settings.LeftGain = audible(gain * spatial.Left);
    settings.RightGain = audible(gain * spatial.Right);
    settings.Pitch = m_Pitch * (m_OutputGroup ? m_OutputGroup->TotalPitch() : 1);
    settings.Loop = m_Loop;
    settings.Paused = m_PausedAt.has_value();
}

void AudioSource::StopIfFinished() {
    if (Mixer().HasFinished(*m_Voice))
        Stop();
}

AudioSource::Gains AudioSource::SpatialGains() const {
    if (m_SpatialBlend <= 0)
        return {};
    Vector3 offset = GetTransform()->Position();
    // In the listener's axes x tells the side. Without a listener the world position already is
    // the offset from the origin.
    if (const Handle<AudioListener> listener = AudioListener::Current())
        offset = listener->GetTransform()->InverseTransformDirection(offset - listener->GetTransform()->Position());

    const float distance = offset.Magnitude();
    const float gain = Attenuation(distance);
    // A sound 2 to the right has a pan of 0.8, which leaves the left ear 0.2 of the gain. At 0.5
    // to the right the pan is 0.4 and the left ear keeps 0.6.
    const float pan = STRONGEST_PAN * offset.x / std::max(distance, FULL_PAN_DISTANCE);
    // The cap at 1 means that panning only takes from the far ear and does not boost the near one.
    return {Math::Lerp(1, gain * std::min(1.0f, 1 - pan), m_SpatialBlend),
            Math::Lerp(1, gain * std::min(1.0f, 1 + pan), m_SpatialBlend)};
}

float AudioSource::Attenuation(float distance) const {
    if (distance <= m_MinDistance)
        return 1;
    // Between 1 and 5, a distance of 2 gives 0.75. The test against the maximum also covers a
    // maximum that is not above the minimum.
    if (m_Rolloff == AudioRolloff::Linear)
        return distance >= m_MaxDistance ? 0 : 1 - Math::InverseLerp(m_MinDistance, m_MaxDistance, distance);
    // With a minimum of 1, a distance of 4 gives 0.25. Past the maximum the gain stays level and
    // does not fall to 0. The inner max keeps the clamp's bounds in order.
    return m_MinDistance / Math::Clamp(distance, m_MinDistance, std::max(m_MinDistance, m_MaxDistance));
}

} // namespace Engine
