#pragma once

#include "engine/core/Ptr.h"

namespace Velk {

struct MountMonsterModel;
struct PlayableCharacterModel;

/// Who a flick skill comes from: a playable character or a mount monster.
struct FlickSkillOwnerInfo {
    explicit FlickSkillOwnerInfo(Ptr<PlayableCharacterModel> playableCharacter)
        : PlayableCharacter(std::move(playableCharacter)) {}
    explicit FlickSkillOwnerInfo(Ptr<MountMonsterModel> mountMonster) : MountMonster(std::move(mountMonster)) {}

    Ptr<PlayableCharacterModel> PlayableCharacter;
    Ptr<MountMonsterModel> MountMonster;
};

} // namespace Velk
