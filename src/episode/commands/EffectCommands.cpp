/*
 * Starts and stops effects for an episode, either free in the world or on a cast member. Playing
 * splits twice, into one-shot or loop and into world or member. A world one-shot is held by its
 * command until DoExit, while loops go through the episode resource: world loops by effect name,
 * member loops by name hash and member. The stop command therefore needs no link to the command
 * that started a loop, just the same name and target.
 */
#include "episode/commands/EffectCommands.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterTransform.h"
#include "engine/scene/Transform.h"
#include "episode/EpisodeResource.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sequences/SequenceEvent.h"

namespace Velk {

VELK_REGISTER(PlayEffect3dEpisodeCommand) {
    VELK_FIELDS(Effect, Oneshot, Target, TargetId, UniqueId, Node, FindSubNode, Position, IsTrackNodePos, IsFreezePos,
                Rotate, IsTrackNodeRot, IsFreezeRot, Scale, IsTrackNodeScale, IsFreezeScale);
}
VELK_REGISTER(StopEffect3dEpisodeCommand) {
    VELK_FIELDS(Effect, Target, TargetId, UniqueId);
}

namespace {

Handle<Character> TargetMember(EpisodeResource& resource, Episode::EffectTarget target, int32_t id, int32_t uniqueId) {
    // Callers rule out the target None first; of the remaining values, Monster alone selects the
    // monster lookup.
    return resource.GetCharacter(id, target == Episode::EffectTarget::Monster, uniqueId);
}

// The name is taken by value so that the coroutine owns its copy while it is suspended on the
// load.
Routine WaitForEffect(std::string name) {
    if (EffectManager::IsValid() && !name.empty())
        co_await EffectManager::I()->LoadEffect(name);
}

} // namespace

Routine PlayEffect3dEpisodeCommand::DoLoad(Ptr<EpisodeResource> /*resource*/) {
    return WaitForEffect(Effect);
}

Routine PlayEffect3dEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    if (const Ptr<EpisodeResource>& resource = parameter->Resource())
        Oneshot ? PlayOneShot(*resource) : PlayLoop(*resource);
    // Nothing is awaited here, so the command does not wait for the effect to play out.
    co_return;
}

Handle<Transform> PlayEffect3dEpisodeCommand::NodeOf(const Character& member) const {
    if (Node.empty())
        return member.GetTransform();
    if (!member.Transforms())
        return nullptr;
    // A miss among the sub nodes falls back to the member's own nodes, so asking for the sub node
    // first cannot lose a node that the plain lookup would find.
    const Handle<Transform> inSub = FindSubNode ? member.Transforms()->FindSub(Node) : nullptr;
    return inSub ? inSub : member.Transforms()->Find(Node);
}

void PlayEffect3dEpisodeCommand::PlayOneShot(EpisodeResource& resource) {
    const int hash = EffectManager::NameToHash(Effect);
    if (Target == Episode::EffectTarget::None) {
        // Kept in the member because DoExit has to release it; the one-shots on a cast member
        // below leave nothing here.
        m_EffectHandler = EffectManager::IsValid() ? EffectManager::I()->GetEffect(hash) : nullptr;
        if (m_EffectHandler) {
            m_EffectHandler->Setup(Position, Quaternion::Euler(Rotate), Scale);
            m_EffectHandler->Play();
        }
        return;
    }
    const Handle<Character> member = TargetMember(resource, Target, TargetId, UniqueId);
    if (!member || !member->EffectPlayer())
        return;
    const Handle<Transform> node = NodeOf(*member);
    if (!node)
        return;
    CharacterEffectPlayer& effects = *member->EffectPlayer();
    // On a member, Position and Rotate are offsets from the node, so they are turned into world
    // values here for the two branches that take them ready made.
    const Vector3 position = node->TransformPoint(Position);
    const Quaternion rotation = node->Rotation() * Quaternion::Euler(Rotate);
    // With all three channels tracked the freeze flags play no part.
    if (IsTrackNodePos && IsTrackNodeRot && IsTrackNodeScale) {
        effects.PlayOneShotAndTrack(hash, position, rotation, Scale, node);
    } else if (!IsTrackNodePos && !IsTrackNodeRot && !IsTrackNodeScale && !IsFreezePos && !IsFreezeRot &&
               !IsFreezeScale) {
        // Nothing follows the node in this case, so its local scale is multiplied in once at the
        // start: a node scaled (2, 2, 2) with Scale (1, 0.5, 1) gives (2, 1, 2).
        effects.PlayOneShot(hash, position, rotation, Vector3::Scale(node->LocalScale(), Scale));
    } else {
        EffectHandler::Channels channels;
        channels.Position = {IsTrackNodePos, IsFreezePos};
        channels.Rotation = {IsTrackNodeRot, IsFreezeRot};
        channels.Scale = {IsTrackNodeScale, IsFreezeScale};
        // Any mix of flags ends here, for example position tracked alone, or a freeze without
        // tracking. The raw offsets are passed, not the world values computed above, together with
        // the node they relate to.
        effects.PlayOneShotAndSelectTrack(hash, channels, Position, Quaternion::Euler(Rotate), Scale, node);
    }
}

void PlayEffect3dEpisodeCommand::PlayLoop(EpisodeResource& resource) {
    if (Target == Episode::EffectTarget::None) {
        // The handle is not stored in the command: DoExit stops this loop through the resource, by
        // name.
        if (const EffectLease effect = resource.AddAndGetLoopEffect(Effect)) {
            effect->Setup(Position, Quaternion::Euler(Rotate), Scale);
            effect->Play();
        }
        return;
    }
    const Handle<Character> member = TargetMember(resource, Target, TargetId, UniqueId);
    if (!member || !member->EffectPlayer())
        return;
    // Each execute builds a fresh player, replacing the one of an earlier execute.
    m_EffectEventPlayer.emplace();
    m_EffectEventPlayer->Initialize(Node, FindSubNode, Position, Rotate, Scale);
    m_EffectEventPlayer->SetTrack(IsTrackNodePos, IsTrackNodeRot, IsTrackNodeScale);
    const int hash = EffectManager::NameToHash(Effect);
    // The loop is registered under the same hash and member that StopEffect3dEpisodeCommand looks
    // up.
    m_EffectEventPlayer->Play(hash, resource.AddAndGetCharacterLoopEffectEvent(hash, member), member,
                              *member->EffectPlayer());
}

Routine PlayEffect3dEpisodeCommand::DoExit(Ptr<ExitParameter> parameter) {
    if (m_EffectHandler)
        m_EffectHandler->Release();
    m_EffectHandler = nullptr;
    // This covers loops in the world; a loop on a cast member is left running for a stop command
    // to end.
    if (const Ptr<EpisodeResource>& resource = parameter->Resource())
        resource->StopLoopEffect(Effect, true);
    co_return;
}

Routine StopEffect3dEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    if (!resource)
        co_return;
    if (Target == Episode::EffectTarget::None) {
        resource->StopLoopEffect(Effect, false);
        co_return;
    }
    if (const Handle<Character> member = TargetMember(*resource, Target, TargetId, UniqueId))
        resource->StopCharacterLoopEffect(EffectManager::NameToHash(Effect), member);
}

} // namespace Velk
