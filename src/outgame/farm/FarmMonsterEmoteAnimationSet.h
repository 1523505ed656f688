#pragma once

#include "data/GameEnums.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Asset.h"

namespace Velk {

/// The emote clips of the farm's mount monsters, by mount type.
class FarmMonsterEmoteAnimationSet final : public Asset {
public:
    /// The motion with which a monster of that mount type joins; none for a type beyond the list.
    Ptr<AnimationClip> GetMonsterJoinMotion(MountType mountType) const;
    void SetMonsterJoinMotions(std::vector<Ptr<AnimationClip>> motions) { m_MonsterJoinMotions = std::move(motions); }

private:
    VELK_REFLECT(FarmMonsterEmoteAnimationSet);

    /// By the mount type's value.
    std::vector<Ptr<AnimationClip>> m_MonsterJoinMotions;
};

/// The meditation clip of the mount monsters of one mount type.
class FarmMonsterAnimationSet final : public Asset {
public:
    MountType GetMountType() const { return m_MountType; }
    const Ptr<AnimationClip>& Meditation() const { return m_Meditation; }

private:
    VELK_REFLECT(FarmMonsterAnimationSet);

    MountType m_MountType = MountType::None;
    Ptr<AnimationClip> m_Meditation;
};

} // namespace Velk
