#pragma once

#include "engine/math/Vector3.h"
#include "episode/Episode.h"
#include "episode/EpisodeCommandBase.h"
#include "presentation/effects/EffectEventPlayer.h"
#include "presentation/effects/EffectHandler.h"

namespace Velk {

class Character;

/// Plays an effect once or as a loop, in the world or on a node of a cast member. Its exit gives back what it played
/// in the world.
class PlayEffect3dEpisodeCommand final : public EpisodeCommandBase {
public:
    std::string Effect;
    bool Oneshot = false;
    Episode::EffectTarget Target = Episode::EffectTarget::None;
    int32_t TargetId = 0;
    int32_t UniqueId = 0;
    std::string Node;
    bool FindSubNode = false;
    Vector3 Position;
    bool IsTrackNodePos = false;
    bool IsFreezePos = false;
    Vector3 Rotate;
    bool IsTrackNodeRot = false;
    bool IsFreezeRot = false;
    Vector3 Scale;
    bool IsTrackNodeScale = false;
    bool IsFreezeScale = false;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(PlayEffect3dEpisodeCommand);
    /// The member's root, or its named node, the rider's or mount's first when asked; none when it is missing.
    Handle<Transform> NodeOf(const Character& member) const;
    void PlayOneShot(EpisodeResource& resource);
    void PlayLoop(EpisodeResource& resource);

    EffectLease m_EffectHandler;
    std::optional<EffectEventPlayer> m_EffectEventPlayer;
};

/// Stops a looping effect: one in the world stays for a later play of its name, one on a cast member is forgotten.
class StopEffect3dEpisodeCommand final : public EpisodeCommandBase {
public:
    std::string Effect;
    Episode::EffectTarget Target = Episode::EffectTarget::None;
    int32_t TargetId = 0;
    int32_t UniqueId = 0;

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(StopEffect3dEpisodeCommand);
};

} // namespace Velk
