#pragma once

#include "engine/core/Action.h"
#include "presentation/sound/library/objects/SpatialDatabase.h"

namespace Velk {
class SoundHolder;
}

namespace Nivora::Sound {

class SoundObject;
class SoundPlayback;

/// One lending of a pooled sound object. It tests false once that sound has ended, even if the object has been lent
/// again, so this is how an object is kept from one call to the next.
class SoundLease {
public:
    SoundLease() = default;
    explicit SoundLease(const Handle<SoundObject>& object);

    explicit operator bool() const;
    /// None once the lease is over.
    Handle<SoundObject> Get() const { return *this ? m_Object : nullptr; }
    SoundObject* operator->() const { return Get().operator->(); }

private:
    Handle<SoundObject> m_Object;
    uint32_t m_Number = 0;
};

/// A pooled player of one short sound. Callers make requests, which `OnUpdate` applies after the frame.
class SoundObject : public Component {
public:
    enum class StateFlags : int32_t {
        Initial = 1,
        PreparedData = 2,
        Playing = 4,
        Fadeout = 8,
        Stopped = 16,
        Pause = 32,
        Mute = 64,
    };

    enum class RequestFlags : int32_t {
        Playing = 1,
        Pause = 2,
        Mute = 4,
    };

    static constexpr float VolumeDefault = 1;
    static constexpr float PitchDefault = 1;
    static constexpr float DelayDefault = 0;

    static Handle<SoundObject> Create(const Handle<Transform>& parent);
    SoundObject();

    /// Begins a lease, with the source and the parameters reset.
    void Initialize();
    void Init(int32_t managedId);
    void ResetAudioSource();
    void ResetParams();
    void ResetPlayingParameters();
    void SetActivate(bool active) { GetSceneObject()->SetActive(active); }

    void SetSoundData(Ptr<SoundData> data);
    const Ptr<SoundData>& GetData() const { return m_SoundData; }
    bool HasData() const { return m_SoundData != nullptr; }
    uint32_t GetDataID() const;
    /// Keeps the data loaded until the object is released.
    void HoldData(Ptr<SoundData> data);
    void ReleaseHolder();

    // These take effect at the next start.
    void SetVolume(float volume) { Volume = volume; }
    void SetPitch(float pitch) { Pitch = pitch; }
    void SetLoop(bool loop) { Loop = loop; }
    void SetDelay(float seconds) { DelayTime = seconds; }

    void SetMixerGroup(Ptr<AudioMixerGroup> group);
    /// Follows the target from now on; none leaves the object where it is.
    void Set3DPositioning(Handle<Transform> target);
    void SetSpatialData(const SpatialDatabase::Dataset& dataset);

    /// Without data or a clip, every update tries again.
    void Play();
    /// Fades out, which needs the sound manager.
    void Stop();
    /// Ends the lease: a pooled object is back in its pool when this returns.
    void StopImmediately();
    void Pause() { SetFlag(RequestFlags::Pause, true); }
    void UnPause() { SetFlag(RequestFlags::Pause, false); }
    void SetMute(bool doMute) { SetFlag(RequestFlags::Mute, doMute); }
    void OnUpdate();

    bool IsStopped() const { return HasStateFlag(StateFlags::Stopped); }
    bool IsPauseing() const { return HasStateFlag(StateFlags::Pause) || HasRequestFlag(RequestFlags::Pause); }
    bool HasStateFlag(StateFlags flag) const { return HasFlag(m_StateFlags, flag); }
    bool HasRequestFlag(RequestFlags flag) const { return HasFlag(m_RequestFlags, flag); }

    int32_t ID = 0;
    float Volume = VolumeDefault;
    float Pitch = PitchDefault;
    bool Loop = false;
    float DelayTime = DelayDefault;

    /// Raised once for each lease, when it is over.
    Action<Handle<SoundObject>> OnReleaseEvent;
    Action<Handle<SoundObject>> OnDestroyEvent;

protected:
    void WhenDestroyed() override;

private:
    friend class SoundLease;
    friend class SoundPlayback;

    void SetFlag(StateFlags flag, bool isSet);
    void SetFlag(RequestFlags flag, bool isSet);
    bool PrepareSource();
    void UpdatePlaying();
    void UpdatePause();
    void UpdateMute();
    void Follow();
    Routine FadeOut();
    void ResetFadeout();
    void Release();
    /// Returns the playbacks that are still to be told.
    std::vector<Ptr<SoundPlayback>> EndLease();

    StateFlags m_StateFlags = StateFlags::Initial;
    RequestFlags m_RequestFlags{};
    Ptr<SoundData> m_SoundData;
    /// Made once and reused, so that playing allocates nothing.
    Ptr<Velk::SoundHolder> m_SoundHolder;
    Handle<AudioSource> m_AudioSource;
    Handle<Transform> m_TraceTransform;
    /// Whether a lease is running.
    bool m_Isvalid = false;
    uint32_t m_LeaseNumber = 0;
    /// Owned here, because callers drop the playbacks of sounds that they do not mean to stop.
    std::vector<Ptr<SoundPlayback>> m_Playbacks;
    RoutineHandle m_FadeRoutine;
};

VELK_FLAGS(SoundObject::StateFlags);
VELK_FLAGS(SoundObject::RequestFlags);

} // namespace Nivora::Sound
