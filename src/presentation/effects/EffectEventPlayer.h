#pragma once

#include "presentation/effects/IEffectPlayer.h"

namespace Velk {

class Character;

/// What the events that play an effect on a character share: finding the node and working out the placement.
class EffectEventPlayer {
public:
    /// An empty node name means the character's root. The sub model is the rider or the mount.
    void Initialize(std::string nodeName, bool findInSubFirst, const Vector3& offset, const Vector3& angles,
                    const Vector3& scale);
    void SetTrack(bool position, bool rotation, bool scale);
    void SetFreeze(bool position, bool rotation, bool scale);
    /// The offset is a position in the world.
    void SetWorld(bool isWorldPosition) { m_IsWorldPosition = isWorldPosition; }
    /// The offset turns with the camera instead of the node.
    void SetCameraTrack(bool isTracking) { m_IsTrackCameraRotate = isTracking; }
    /// Applies only to an effect that follows nothing.
    void SetGrounding(bool isGrounding, float offset);

    void Play(int hash, const Ptr<SequenceEvent>& owner, const Handle<Character>& character,
              IEffectPlayer& player) const;
    void Stop(const Ptr<SequenceEvent>& owner, const Ptr<IEffectPlayer>& player) const;
    void SetRemoveOnChangeSequence(const Ptr<SequenceEvent>& owner, const Handle<Character>& character) const;

private:
    Handle<Transform> FindNode(const Handle<Character>& character) const;
    std::optional<Vector3> CameraOffset() const;
    Vector3 Grounded(Vector3 position) const;

    std::string m_NodeName;
    Vector3 m_Position;
    Quaternion m_Rotate;
    Vector3 m_Scale = Vector3::One();
    EffectHandler::Channels m_Channels;
    bool m_IsTrackCameraRotate = false;
    bool m_FindInSubFirst = false;
    bool m_Grounding = false;
    float m_GroundingOffset = 0;
    bool m_IsWorldPosition = false;
};

} // namespace Velk
