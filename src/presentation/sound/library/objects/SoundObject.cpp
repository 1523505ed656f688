/*
 * Runs one audio source through a series of leases. `Initialize` begins a lease, `Play` and `Stop`
 * record what is wanted and try to act on it, and `OnUpdate` brings the source into line with the
 * requests. A sound ends in `StopImmediately`, reached when the clip runs out, when a fade is done
 * or by a direct call. From there `Release` closes the lease before it tells the listeners and the
 * playbacks.
 */
#include "presentation/sound/library/objects/SoundObject.h"

#include "engine/core/Clock.h"
#include "engine/core/random/Random.h"
#include "engine/math/Math.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/SoundData.h"
#include "presentation/sound/library/objects/SoundPlayback.h"

namespace Nivora::Sound {

constexpr SpatialDatabase::Dataset FLAT_SPATIAL_DATA{AudioRolloff::Linear, 0, 0, 999};
constexpr float MILLISECONDS_PER_SECOND = 1000;

VELK_REGISTER(SoundObject) {}

SoundLease::SoundLease(const Handle<SoundObject>& object)
    : m_Object(object), m_Number(object ? object->m_LeaseNumber : 0) {}

SoundLease::operator bool() const {
    // Both tests are needed. A lease with number 3 fails on `m_Isvalid` while the object is idle,
    // and on the number once `Initialize` has raised it to 4 and made the object valid again.
    return m_Object && m_Object->m_Isvalid && m_Object->m_LeaseNumber == m_Number;
}

Handle<SoundObject> SoundObject::Create(const Handle<Transform>& parent) {
    const Handle<SoundObject> object = SceneObject::Create({}, parent)->AddComponent<SoundObject>();
    object->ResetAudioSource();
    return object;
}

SoundObject::SoundObject() : m_SoundHolder(Make<Velk::SoundHolder>()) {}

void SoundObject::Initialize() {
    m_Isvalid = true;
    ++m_LeaseNumber;
    Init(ID);
}

void SoundObject::Init(int32_t managedId) {
    ID = managedId;
    ResetAudioSource();
    ResetParams();
}

void SoundObject::ResetAudioSource() {
    m_AudioSource = GetSceneObject()->GetOrAddComponent<AudioSource>();
    m_AudioSource->SetOutputGroup(nullptr);
    m_AudioSource->SetPitch(1);
    m_AudioSource->SetLoop(false);
    m_AudioSource->SetVolume(0);
    m_AudioSource->SetMute(false);
    m_AudioSource->SetPlayOnStart(false);
    m_AudioSource->SetClip(nullptr);
    // Undoes the positioning of the previous sound, which would otherwise carry over to one that
    // sets none.
    SetSpatialData(FLAT_SPATIAL_DATA);
}

void SoundObject::ResetParams() {
    m_SoundData = nullptr;
    m_TraceTransform = nullptr;
    GetTransform()->SetPosition(Vector3::Zero());
    ResetPlayingParameters();
    ResetFadeout();
    m_StateFlags = StateFlags::Initial;
    m_RequestFlags = {};
}

void SoundObject::ResetPlayingParameters() {
    Loop = false;
    Volume = VolumeDefault;
    Pitch = PitchDefault;
    DelayTime = DelayDefault;
}

void SoundObject::SetSoundData(Ptr<SoundData> data) {
    m_SoundData = std::move(data);
    SetFlag(StateFlags::PreparedData, HasData());
}

uint32_t SoundObject::GetDataID() const {
    return m_SoundData ? m_SoundData->ID : 0;
}

void SoundObject::HoldData(Ptr<SoundData> data) {
    m_SoundHolder->Hold(std::move(data));
}

void SoundObject::ReleaseHolder() {
    m_SoundHolder->Release();
}

void SoundObject::SetMixerGroup(Ptr<AudioMixerGroup> group) {
    if (m_AudioSource)
        m_AudioSource->SetOutputGroup(std::move(group));
}

void SoundObject::Set3DPositioning(Handle<Transform> target) {
    m_TraceTransform = std::move(target);
    Follow();
}

void SoundObject::SetSpatialData(const SpatialDatabase::Dataset& dataset) {
    if (!m_AudioSource)
        return;
    m_AudioSource->SetSpatialBlend(dataset.Spatial);
    m_AudioSource->SetRolloff(dataset.RolloffMode, dataset.MinimumDistance, dataset.MaximumDistance);
}

void SoundObject::Play() {
    // Recorded before the checks, so that after an early return `UpdatePlaying` finds a request
    // without the Playing state and calls this again.
    SetFlag(RequestFlags::Playing, true);
    // `PrepareSource` reads `m_SoundData` without a test, so the flag has to be checked first.
    if (!HasStateFlag(StateFlags::PreparedData) || !PrepareSource())
        return;
    if (DelayTime > 0)
        m_AudioSource->PlayDelayed(DelayTime);
    else
        m_AudioSource->Play();
    SetFlag(StateFlags::Playing, true);
}

bool SoundObject::PrepareSource() {
    const Ptr<AudioClip> clip = m_SoundData->GetClip();
    if (!clip || !m_AudioSource)
        return false;

    // The offset is added and the width is centred on the sum: pitch 1, offset 0.1 and width 0.2
    // give a value between 1.0 and 1.2.
    float pitch = Pitch + m_SoundData->PitchOffset;
    if (const float width = m_SoundData->RandomPitchWidth; width > 0)
        pitch = Random::Range(pitch - width / 2, pitch + width / 2);

    m_AudioSource->SetClip(clip);
    m_AudioSource->SetVolume(Volume * m_SoundData->VolumeScale);
    m_AudioSource->SetLoop(Loop);
    m_AudioSource->SetTime(0);
    m_AudioSource->SetPitch(pitch);
    return true;
}

// Clears the request as well as the state, or the next update would start the sound again. A
// second call replaces the running fade with a new one of full length, from the volume reached so
// far.
void SoundObject::Stop() {
    SetFlag(StateFlags::Playing, false);
    SetFlag(RequestFlags::Playing, false);
    ResetFadeout();
    if (!Velk::SoundManager::IsValid())
        return;
    SetFlag(StateFlags::Fadeout, true);
    m_FadeRoutine = Velk::SoundManager::I()->StartRoutine(FadeOut());
}

Routine SoundObject::FadeOut() {
    if (m_SoundData && m_AudioSource) {
        // The release rate is in milliseconds, so 500 gives 0.5 seconds, unless the forced minimum
        // is longer.
        const float duration =
            std::max(m_SoundData->ReleaseRate / MILLISECONDS_PER_SECOND, Velk::SoundDef::FORCE_STOP_RELEASE_RATE);
        const float startVolume = m_AudioSource->Volume();
        const double beginTime = Clock::Time();
        // The volume follows the time since the start and not the number of frames: from 0.8 over
        // 0.5 seconds, it is 0.4 after 0.25. The source is tested again on each pass, because it
        // can be destroyed between frames.
        for (float elapsed = 0; elapsed < duration && m_AudioSource;) {
            elapsed = static_cast<float>(Clock::Time() - beginTime);
            m_AudioSource->SetVolume(Math::Lerp(startVolume, 0, elapsed / duration));
            co_await NextFrame();
        }
    }
    // Even with nothing to fade, at least one frame passes before the lease ends.
    co_await NextFrame();
    StopImmediately();
}

// `FadeOut` gets here too, through `StopImmediately`, and so stops its own routine. That call is
// its last statement, so no work is lost.
void SoundObject::ResetFadeout() {
    SetFlag(StateFlags::Fadeout, false);
    std::exchange(m_FadeRoutine, nullptr).Stop();
}

void SoundObject::StopImmediately() {
    SetFlag(StateFlags::Stopped, true);
    if (m_AudioSource) {
        m_AudioSource->SetVolume(0);
        m_AudioSource->Stop();
    }
    Release();
}

// Listeners come last, because they may start another sound on this very object.
void SoundObject::Release() {
    // Read before `EndLease` clears it. Stopping an object that is not lent then raises no event,
    // which keeps it from entering the pool's queue twice.
    const bool wasLent = m_Isvalid;
    const std::vector<Ptr<SoundPlayback>> playbacks = EndLease();
    if (wasLent)
        OnReleaseEvent(this);
    for (const Ptr<SoundPlayback>& playback : playbacks)
        playback->Detach();
}

// Raises the destroy event and not the release event, so the pool forgets the object instead of
// queueing it.
void SoundObject::WhenDestroyed() {
    const std::vector<Ptr<SoundPlayback>> playbacks = EndLease();
    OnDestroyEvent(this);
    for (const Ptr<SoundPlayback>& playback : playbacks)
        playback->Detach();
}

std::vector<Ptr<SoundPlayback>> SoundObject::EndLease() {
    ResetFadeout();
    ReleaseHolder();
    m_StateFlags = StateFlags::Initial;
    m_RequestFlags = {};
    m_Isvalid = false;
    // Moves the list out, so that playbacks added by a listener for the next sound are not
    // detached along with the old ones.
    return std::exchange(m_Playbacks, {});
}

void SoundObject::OnUpdate() {
    // This can end the lease. The flags are then cleared, and the pause and mute steps find
    // nothing to do unless a listener has begun a new lease.
    UpdatePlaying();
    UpdatePause();
    UpdateMute();
    Follow();
}

void SoundObject::UpdatePlaying() {
    if (!HasRequestFlag(RequestFlags::Playing)) {
        // A fade whose routine no longer runs would never release the object, so it is started
        // again.
        const bool fadeWasLost = HasStateFlag(StateFlags::Fadeout) && !m_FadeRoutine.IsRunning();
        if (HasStateFlag(StateFlags::Playing) || fadeWasLost)
            Stop();
    } else if (!HasStateFlag(StateFlags::Playing)) {
        Play();
    } else if (m_AudioSource && !m_AudioSource->IsPlaying() && !IsPauseing()) {
        // The clip has run out by itself. A paused source may look the same, hence the test of
        // both pause flags: after `UnPause` the request is already gone, while the state stays
        // until `UpdatePause` runs later in this update.
        StopImmediately();
    }
}

void SoundObject::UpdatePause() {
    const bool pause = HasRequestFlag(RequestFlags::Pause);
    // A pause requested before the start is kept and applied once the sound plays. During a fade
    // the Playing state is clear, so a pause does not hold the fade up.
    if (!m_AudioSource || !HasStateFlag(StateFlags::Playing) || pause == HasStateFlag(StateFlags::Pause))
        return;
    if (pause)
        m_AudioSource->Pause();
    else
        m_AudioSource->UnPause();
    SetFlag(StateFlags::Pause, pause);
}

void SoundObject::UpdateMute() {
    const bool mute = HasRequestFlag(RequestFlags::Mute);
    if (!m_AudioSource || mute == HasStateFlag(StateFlags::Mute))
        return;
    m_AudioSource->SetMute(mute);
    SetFlag(StateFlags::Mute, mute);
}

void SoundObject::Follow() {
    if (m_TraceTransform)
        GetTransform()->SetPositionAndRotation(m_TraceTransform->Position(), m_TraceTransform->Rotation());
}

void SoundObject::SetFlag(StateFlags flag, bool isSet) {
    m_StateFlags = isSet ? m_StateFlags | flag : m_StateFlags & ~flag;
}

void SoundObject::SetFlag(RequestFlags flag, bool isSet) {
    m_RequestFlags = isSet ? m_RequestFlags | flag : m_RequestFlags & ~flag;
}

} // namespace Nivora::Sound
