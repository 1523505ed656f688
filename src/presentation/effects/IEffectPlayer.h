#pragma once

#include "presentation/effects/EffectHandler.h"

namespace Velk {

class SequenceEvent;

/// Plays effects on a character, each remembered under the event that owns it.
class IEffectPlayer {
public:
    virtual ~IEffectPlayer() = default;

    virtual void Play(const Ptr<SequenceEvent>& owner, int hash, const Vector3& position, const Quaternion& rotation,
                      const Vector3& scale) = 0;
    /// As a child of the node.
    virtual void PlayAndTrack(const Ptr<SequenceEvent>& owner, int hash, const Vector3& position,
                              const Quaternion& rotation, const Vector3& scale, const Handle<Transform>& node) = 0;
    /// As in EffectHandler::SetupSelectTrack.
    virtual void PlayAndSelectTrack(const Ptr<SequenceEvent>& owner, int hash, const EffectHandler::Channels& channels,
                                    const Vector3& offset, const Quaternion& rotation, const Vector3& scale,
                                    const Handle<Transform>& node) = 0;
    virtual void Stop(const Ptr<SequenceEvent>& owner) = 0;

    // Effects that run out by themselves, under no owner; none when the effect is not loaded.
    virtual EffectLease PlayOneShot(int hash, const Vector3& position, const Quaternion& rotation,
                                    const Vector3& scale) = 0;
    /// Following the node entirely.
    virtual EffectLease PlayOneShotAndTrack(int hash, const Vector3& position, const Quaternion& rotation,
                                            const Vector3& scale, const Handle<Transform>& node) = 0;
    /// Following the node by the chosen channels.
    virtual EffectLease PlayOneShotAndSelectTrack(int hash, const EffectHandler::Channels& channels,
                                                  const Vector3& offset, const Quaternion& rotation,
                                                  const Vector3& scale, const Handle<Transform>& node) = 0;
};

} // namespace Velk
