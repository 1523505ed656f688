/*
 * Plays an effect at a named node of a character on behalf of a sequence event. The setters only
 * store settings; Play turns them into a placement and passes it to the IEffectPlayer together
 * with the owning event. Depending on the settings the effect stays at a world position, follows
 * the node in full, follows it in some channels, or is placed once and left there. Stop hands over
 * the same owner, so no instance has to be remembered here.
 */
#include "presentation/effects/EffectEventPlayer.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterTransform.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "ingame/flow/InGameManager.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

void EffectEventPlayer::Initialize(std::string nodeName, bool findInSubFirst, const Vector3& offset,
                                   const Vector3& angles, const Vector3& scale) {
    m_NodeName = std::move(nodeName);
    m_FindInSubFirst = findInSubFirst;
    m_Position = offset;
    m_Rotate = Quaternion::Euler(angles);
    m_Scale = scale;
}

void EffectEventPlayer::SetTrack(bool position, bool rotation, bool scale) {
    m_Channels.Position.Track = position;
    m_Channels.Rotation.Track = rotation;
    m_Channels.Scale.Track = scale;
}

void EffectEventPlayer::SetFreeze(bool position, bool rotation, bool scale) {
    m_Channels.Position.Freeze = position;
    m_Channels.Rotation.Freeze = rotation;
    m_Channels.Scale.Freeze = scale;
}

void EffectEventPlayer::SetGrounding(bool isGrounding, float offset) {
    m_Grounding = isGrounding;
    m_GroundingOffset = offset;
}

void EffectEventPlayer::Play(int hash, const Ptr<SequenceEvent>& owner, const Handle<Character>& character,
                             IEffectPlayer& player) const {
    const Handle<Transform> node = FindNode(character);
    // The node is needed even for a world position, so a missing one stops the effect in every
    // mode.
    if (!node) {
        EngineLog::Error(Format("ノード({0})が{1}の子要素から見つかりませんでした。", m_NodeName,
                                character->GetSceneObject()->Name()));
        return;
    }
    if (m_IsWorldPosition)
        return player.Play(owner, hash, Grounded(m_Position), m_Rotate, m_Scale);

    const std::optional<Vector3> cameraOffset = CameraOffset();
    // With a camera, the already turned offset is added to the node's position, and the node's own
    // rotation enters neither value.
    const Vector3 position = cameraOffset ? node->Position() + *cameraOffset : node->TransformPoint(m_Position);
    const Quaternion rotation = cameraOffset ? m_Rotate : node->Rotation() * m_Rotate;
    // Full tracking takes the finished placement. Mixed tracking takes the offset and rotation
    // relative to the node, the form EffectHandler::SetupSelectTrack expects, and is the one case
    // that passes on the Freeze flags.
    const auto& [moves, turns, scales] = m_Channels;
    if (moves.Track && turns.Track && scales.Track)
        player.PlayAndTrack(owner, hash, position, rotation, m_Scale, node);
    else if (moves.Track || turns.Track || scales.Track)
        player.PlayAndSelectTrack(owner, hash, m_Channels, cameraOffset.value_or(m_Position), m_Rotate, m_Scale, node);
    else
        player.Play(owner, hash, Grounded(position), rotation, Vector3::Scale(node->LocalScale(), m_Scale));
}

void EffectEventPlayer::Stop(const Ptr<SequenceEvent>& owner, const Ptr<IEffectPlayer>& player) const {
    if (owner && player)
        player->Stop(owner);
}

void EffectEventPlayer::SetRemoveOnChangeSequence(const Ptr<SequenceEvent>& owner,
                                                  const Handle<Character>& character) const {
    character->EffectPlayer()->SetReservedRemoveOnChangeSequenceEffect(owner);
}

Handle<Transform> EffectEventPlayer::FindNode(const Handle<Character>& character) const {
    if (m_NodeName.empty())
        return character->GetTransform();
    // A miss in the sub model is no error yet: the search goes on with Find.
    const Handle<Transform> inSub = m_FindInSubFirst ? character->Transforms()->FindSub(m_NodeName) : nullptr;
    return inSub ? inSub : character->Transforms()->Find(m_NodeName);
}

std::optional<Vector3> EffectEventPlayer::CameraOffset() const {
    // No value means that Play works in the node's frame, also when tracking is on but there is no
    // main camera.
    const Handle<Camera> camera = m_IsTrackCameraRotate ? FindMainCamera() : nullptr;
    return camera ? std::optional(camera->GetTransform()->Rotation() * m_Position) : std::nullopt;
}

Vector3 EffectEventPlayer::Grounded(Vector3 position) const {
    // Only the height changes: with the ground at 2 and an offset of 0.5, y becomes 2.5.
    if (m_Grounding)
        position.y = InGameManager::I()->GetGroundHeight(position) + m_GroundingOffset;
    return position;
}

} // namespace Velk
