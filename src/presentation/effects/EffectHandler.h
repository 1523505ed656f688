#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class ParticleSystem;
}

namespace Velk {

/// Plays, places and gives back one pooled instance of an effect. Callers reach it through an EffectLease.
class EffectHandler : public Component {
public:
    /// Which channels of a transform the instance follows from outside, and at what distance.
    struct SelectTrackData {
        Handle<Transform> trackTransform;
        bool isTrackPos = false;
        bool isTrackRot = false;
        bool isTrackScale = false;
        /// The position is an offset in the target's frame instead of along the world's axes.
        bool isFollowNodeAngle = false;
        Vector3 correctionPosition;
        Quaternion correctionRotation;
        Vector3 correctionScale = Vector3::One();

        bool IsSelectTrack() const { return isTrackPos || isTrackRot || isTrackScale; }
        void Clear() { *this = {}; }
    };

    /// A frozen channel is placed in world terms at the start, like a tracked one, and then left alone.
    struct Channel {
        bool Track = false;
        bool Freeze = false;

        bool IsInWorldTerms() const { return Track || Freeze; }
    };

    struct Channels {
        Channel Position;
        Channel Rotation;
        Channel Scale;
    };

    void Play();
    /// Ends the emission; `clear` also removes the living particles.
    void Stop(bool clear = false, bool onDisable = false);
    /// A paused instance keeps its particles even while it is inactive.
    void Pause();
    /// Does nothing after a Stop.
    void Resume(bool simulate = false);
    void Simulate(float time);
    /// A paused instance counts as playing and as emitting.
    bool IsPlaying() const;
    bool IsEmitting() const;

    /// Positions and rotations are the world's; scales are local.
    void Setup(const Vector3& position);
    void Setup(const Vector3& position, const Quaternion& rotation);
    void Setup(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    /// Makes the instance a child of the target.
    void SetupTrackTransform(const Handle<Transform>& target, const Vector3& position, const Quaternion& rotation,
                             const Vector3& scale);
    /// These two follow the target from outside, and take the placement relative to it.
    void SetupSelectTrack(const Channels& channels, const Handle<Transform>& target, const Vector3& position,
                          const Quaternion& rotation, const Vector3& scale);
    void SetupSelectTrackAll(const Handle<Transform>& target, const Vector3& position, const Quaternion& rotation,
                             const Vector3& scale);

    /// Gives the instance back to the pool, which ends its lease.
    void Release();
    bool IsIdle() const { return m_IsIdle; }

    /// The placement at creation, to which the instance returns.
    const Vector3& CachedPosition() const { return m_CachedPosition; }
    const Quaternion& CachedRotation() const { return m_CachedRotation; }
    const Vector3& CachedScale() const { return m_CachedScale; }

    /// Whether it releases itself once nothing plays. Whoever clears this must call Release.
    bool IsAutoRelease = true;
    /// Both last for one lease.
    Action<> OnPlayStart;
    Action<> OnRelease;

protected:
    void WhenCreated() override;
    void WhenDisabled() override;

private:
    friend class EffectLease;
    friend class EffectManager;

    void AfterFrameStep() override;
    void Follow();
    void ReturnToPool(const Handle<Transform>& pool);
    /// The systems that have not been destroyed.
    auto Systems() const;

    std::vector<Handle<ParticleSystem>> m_ParticleSystems;
    Vector3 m_CachedPosition;
    Quaternion m_CachedRotation;
    Vector3 m_CachedScale;
    SelectTrackData m_SelectTrackData;
    bool m_IsStopRequested = false;
    bool m_IsIdle = false;
    std::uint32_t m_Lease = 0;
};

/// One use of a pooled effect. Like a Handle it tests false, and `->` throws, once the instance is destroyed; and
/// also once it is released, so that a caller who keeps it too long cannot disturb the instance's next user.
class EffectLease {
public:
    EffectLease() = default;
    EffectLease(std::nullptr_t) {}
    explicit EffectLease(const Handle<EffectHandler>& handler) : m_Handler(handler), m_Lease(handler->m_Lease) {}

    explicit operator bool() const { return m_Handler && m_Handler->m_Lease == m_Lease; }
    bool operator==(const EffectLease&) const = default;
    EffectHandler* operator->() const;

private:
    Handle<EffectHandler> m_Handler;
    std::uint32_t m_Lease = 0;
};

} // namespace Velk
