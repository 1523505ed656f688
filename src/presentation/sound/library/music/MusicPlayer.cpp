/*
 * Plays one piece of music on its own audio source, with fades, pausing and starts or ends
 * scheduled on the audio clock. Initialize comes first, then Prepare fetches the sound and sets up
 * the source, and Play, Suspend, Resume and Stop act on it. Volume changes over time go through
 * one fade routine, and starting a new fade ends the one before. Release gives the sound back and
 * destroys the object.
 */
#include "presentation/sound/library/music/MusicPlayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "presentation/sound/SoundResourceManager.h"
#include "presentation/sound/library/SoundData.h"
#include "presentation/sound/library/music/MusicPlayerFactory.h"

namespace Nivora::Sound {

VELK_REGISTER(MusicPlayer) {}

Handle<MusicPlayer> MusicPlayer::Create(const Ptr<MusicSystemData>& systemData, const Handle<Transform>& parent) {
    const Handle<MusicPlayer> player = SceneObject::Create("MusicPlayer", parent)->AddComponent<MusicPlayer>();
    player->Initialize(0, systemData);
    return player;
}

void MusicPlayer::Initialize(int32_t id, const Ptr<MusicSystemData>& data) {
    BgmId = id;
    IsPlayed = false;
    IsPausing = false;
    // A default object stands in for missing data, so the other methods can use it without a null
    // check.
    m_MusicSystemData = data ? data : Make<MusicSystemData>();
    m_AudioSource = GetSceneObject()->GetOrAddComponent<AudioSource>();
    m_AudioSource->SetVolume(m_MusicSystemData->offsetVolume);
    m_AudioSource->SetOutputGroup(m_MusicSystemData->outputMixer);
    m_AudioSource->SetPlayOnStart(false);
    m_AudioSource->SetLoop(true);
}

void MusicPlayer::SetOutputGroup(Ptr<AudioMixerGroup> group) {
    if (m_AudioSource)
        m_AudioSource->SetOutputGroup(std::move(group));
}

void MusicPlayer::SetFactory(const Ptr<MusicPlayerFactory>& factory) {
    // Lets the factory release its players all together; Release drops the subscription.
    m_ForceStop = factory->OnForceStopEvent.Subscribe(this, &MusicPlayer::Release);
}

void MusicPlayer::SetMute(bool doMute) {
    if (m_AudioSource)
        m_AudioSource->SetMute(doMute);
}

void MusicPlayer::Prepare(const Action<Ptr<SoundData>>& onSuccess) {
    IsPlayed = false;
    // Failure is reported through the same callback as success, with null as the data, so callers
    // have to test what they get.
    const auto fail = [onSuccess](const Error& error) {
        EngineLog::Error(error.Message());
        onSuccess(nullptr);
    };
    if (!m_ResourceManager) {
        fail(InvalidOperationException("SoundResourceManagerが見つかりませんでした"));
        return;
    }

    const auto take = [this, onSuccess](const Velk::LoadedSound& loaded) {
        // The load can finish after Release. The sound is then not set up and the callback does
        // not run, so a discarded player cannot join a stack afterwards.
        if (m_IsReleased)
            return;
        // The source is set up before the callback runs, so the callback may start playing.
        if (loaded.Data)
            Prepare(loaded.Data, loaded.Holder);
        onSuccess(loaded.Data);
    };
    m_ResourceManager->Load(Velk::SoundDef::TYPE::BGM, BgmId, true, m_IsResourcesAssets)
        ->ObserveSuccess(this, take)
        ->ObserveFail(this, fail);
}

void MusicPlayer::Prepare(const Ptr<SoundData>& data, Ptr<Velk::SoundHolder> holder) {
    IsPlayed = false;
    m_SoundHolder = std::move(holder);
    m_MusicSoundData = data;
    if (!m_AudioSource || !data)
        return;
    m_AudioSource->SetClip(data->Clip);
    m_AudioSource->SetVolume(data->VolumeScale);
    // Comes after the clip, because the position counts samples of that clip.
    m_AudioSource->SetSamplePosition(static_cast<int>(data->GetStartTimeSamples()));
    m_AudioSource->SetLoop(!data->IsOneshot());
    // Kept for turning transition points, which are sample numbers, into seconds.
    if (data->Clip)
        m_SamplingFrequency = data->Clip->SampleRate();
}

void MusicPlayer::PlayAndLoad(float fadeTime, bool Immediately, const Action<Ptr<SoundData>>& onComplete) {
    const auto play = [this, fadeTime, Immediately, onComplete](const Ptr<SoundData>& data) {
        // The callback goes first, so the owner has its books in order before the music starts.
        onComplete(data);
        Play(fadeTime, Immediately);
    };
    Prepare(Action<Ptr<SoundData>>(this, play));
}

void MusicPlayer::BeginPlay() {
    IsPlayed = true;
    IsPausing = false;
    // A fade-out left running would keep lowering the volume and then stop or pause the music that
    // is just starting.
    m_FadeCoroutine.Stop();
    m_AudioSource->SetVolume(TargetVolume());
}

void MusicPlayer::Play(float fadeTime, bool Immediately) {
    if (!m_AudioSource)
        return;
    BeginPlay();
    m_AudioSource->Play();
    if (Immediately)
        return;

    const MusicSystemData& system = *m_MusicSystemData;
    // The given time can only lengthen the fade. With a default of 0.5 and a long threshold of 2,
    // a time of 0 gives 0.5 seconds on the normal curve, and 3 gives 3 seconds on the long one.
    const float duration = std::max(system.AttackFade.Duration, fadeTime);
    const SoundFade& fade = duration > system.LongAttackThreshold ? system.AttackLongFade : system.AttackFade;
    StartFade(fade.Curve, duration, TargetVolume());
}

void MusicPlayer::Stop(float fadeoutTime, bool Immediately, bool suicide) {
    if (!HasClip())
        return;
    // A piece that was never played has nothing to fade, and an inactive object is stopped without
    // relying on a routine.
    if (!IsPlayed || Immediately || !GetSceneObject()->IsActiveInHierarchy()) {
        StopAtOnce(suicide);
        return;
    }

    const MusicSystemData& system = *m_MusicSystemData;
    // A time below the minimum, such as the 0 that MusicHelper passes by default, means the
    // release fade with its own duration.
    const bool isDefault = fadeoutTime < FADE_TIME_MINIMUM;
    const bool isLong = !isDefault && fadeoutTime > system.LongReleaseThreshold;
    // Scales the falling curve by the present volume, so a stop in the middle of a fade-in goes
    // down from there: at volume 0.4, a curve value of 0.5 gives 0.2. The source is stopped only
    // when the fade is done.
    StartFade((isLong ? system.ReleaseLongFade : system.ReleaseFade).Curve,
              isDefault ? system.ReleaseFade.Duration : fadeoutTime, m_AudioSource->Volume(),
              {this, [this, suicide] { StopAtOnce(suicide); }});
}

void MusicPlayer::StopDelay(float delayTime, float fadeoutTime, bool Immediately, bool suicide) {
    // This routine is not the fade routine, so a Play or Stop during the delay does not call it
    // off.
    StartRoutine(StopAfter(delayTime, fadeoutTime, Immediately, suicide));
}

Routine MusicPlayer::StopAfter(float delayTime, float fadeoutTime, bool Immediately, bool suicide) {
    co_await WaitSeconds(delayTime);
    Stop(fadeoutTime, Immediately, suicide);
}

// The common end of a stop, reached directly or as the last step of a fade-out.
void MusicPlayer::StopAtOnce(bool suicide) {
    m_FadeCoroutine.Stop();
    m_AudioSource->Stop();
    IsPausing = false;
    if (suicide)
        Release();
}

void MusicPlayer::Suspend(bool Immediately) {
    if (!HasClip())
        return;
    // Noted before the fade-out, while the source is still playing. Resume relies on it to tell a
    // paused piece from one that has to be started.
    if (m_AudioSource->IsPlaying())
        IsPausing = true;
    if (Immediately) {
        m_FadeCoroutine.Stop();
        m_AudioSource->Pause();
        return;
    }
    const SoundFade& fade = m_MusicSystemData->ReleaseFade;
    // The pause comes at the end of the fade. A Resume before that replaces the fade, and the
    // pause never happens.
    StartFade(fade.Curve, fade.Duration, m_AudioSource->Volume(), {m_AudioSource, &AudioSource::Pause});
}

void MusicPlayer::Resume(bool Immediately) {
    if (!HasClip())
        return;
    m_FadeCoroutine.Stop();
    // A suspended piece goes on from where it was; any other is started. Clearing the mark makes
    // it count for one Resume only.
    if (std::exchange(IsPausing, false))
        m_AudioSource->UnPause();
    else
        m_AudioSource->Play();
    // Aims at the full volume and not the present one, which a suspend may have faded to silence.
    if (!Immediately)
        StartFade(m_MusicSystemData->AttackFade.Curve, m_MusicSystemData->AttackFade.Duration, TargetVolume());
}

void MusicPlayer::PlayScheduled(double dspTime) {
    if (!m_AudioSource)
        return;
    // Sets the full volume without a fade, so the piece is at its level from the scheduled moment
    // on.
    BeginPlay();
    m_AudioSource->PlayScheduled(dspTime);
}

void MusicPlayer::StopScheduled(double dspTime) {
    if (m_AudioSource)
        m_AudioSource->SetScheduledEnd(dspTime);
}

void MusicPlayer::CancelPlayScheduled() {
    if (m_AudioSource)
        m_AudioSource->Stop();
}

double MusicPlayer::GetDeltaMinusTransition() const {
    // Music without transition data gives 0, which means that a switch need not wait.
    if (!m_MusicSoundData || !m_MusicSoundData->MusicData || !m_MusicSoundData->MusicData->HasUniqueData)
        return 0;
    return SecondsToNextPoint(m_MusicSoundData->MusicData->TransitionPointSamples, GetSample(), m_SamplingFrequency);
}

float MusicPlayer::TargetVolume() const {
    return m_MusicSoundData ? m_MusicSoundData->VolumeScale : 1;
}

void MusicPlayer::StartFade(const Curve& curve, float duration, float amplitude, Action<> onComplete) {
    // Ending the old fade also drops its completion step, so a stop or pause that was waiting on
    // it is called off.
    m_FadeCoroutine.Stop();
    m_FadeCoroutine = StartRoutine(Fade(curve, duration, amplitude, std::move(onComplete)));
}

// The curve is taken by value because the routine runs on after its caller has returned, when a
// reference might no longer hold.
Routine MusicPlayer::Fade(Curve curve, float duration, float amplitude, Action<> onComplete) {
    // With a duration of 1 and frames of 0.25 seconds, the curve is read at 0.25, 0.5, 0.75 and 1.
    // The first step already counts one frame. A duration of 0 skips the loop, which also keeps
    // the division below valid.
    for (float remaining = duration; remaining > 0;) {
        remaining -= Clock::DeltaTime();
        m_AudioSource->SetVolume(amplitude * curve.Evaluate(1 - Math::Clamp01(remaining / duration)));
        co_await NextFrame();
    }
    // The only volume step of a fade without duration, which thus jumps straight to its end value.
    m_AudioSource->SetVolume(amplitude * curve.Evaluate(1));
    onComplete();
}

void MusicPlayer::Release() {
    // Set first, so that a load still under way finds it and drops its result.
    m_IsReleased = true;
    m_ForceStop.Dispose();
    m_FadeCoroutine.Stop();
    // The source lets go of the clip before the sound data is given back.
    if (m_AudioSource)
        m_AudioSource->SetClip(nullptr);
    ReleaseData();
    Destroy(GetSceneObject());
}

void MusicPlayer::WhenDestroyed() {
    // Covers a player that is destroyed without a call of Release.
    ReleaseData();
}

void MusicPlayer::ReleaseData() {
    if (m_SoundHolder)
        m_SoundHolder->Release();
    // The pointer is cleared as the data is handed back, so a second call cannot return the same
    // sound twice.
    if (m_ResourceManager)
        m_ResourceManager->Release(std::exchange(m_MusicSoundData, nullptr));
}

} // namespace Nivora::Sound
