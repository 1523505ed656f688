#pragma once

#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "engine/scene/Component.h"
#include "framework/futures/IFuture.h"

namespace Velk {

class Character;
class EnemyParameter;
class PlayerParameter;
struct MountMonsterModel;

/// The build description of a monster's model.
struct MonsterBuildParam {
    int32_t ModelId = 0;
    int32_t MotionId = 0;
    int32_t SequenceId = 0;
    MonsterCategory Category{};
    ElementalType Element{};
    MonsterVoiceCategory VoiceCategory{};
    int32_t Grade = 0;
    float Scale = 1;
};

/// The build description of a mount monster: its monster part and how it is ridden.
struct MountMonsterBuildParam {
    MountMonsterBuildParam(int32_t mountMonsterModelId, Velk::MountType mountType, int32_t sequenceId,
                           MonsterCategory monsterCategory, ElementalType element, MonsterVoiceCategory voiceCategory,
                           int32_t grade);
    explicit MountMonsterBuildParam(const MountMonsterModel& mountMonster);

    MonsterBuildParam Monster;
    Velk::MountType MountType{};
};

/// The build description of a player character, riding or on foot.
struct PlayerBuildParam {
    Ptr<Velk::PlayerParameter> PlayerParameter;
    bool IsMulti = false;
    /// On foot, walking rather than running.
    bool Walk = false;
};

/// The build description of an enemy.
struct EnemyBuildParam {
    Ptr<Velk::EnemyParameter> EnemyParameter;
};

/// Assembles a character from a build description.
class CharacterBuilder : public Object {
public:
    /// A bare monster model.
    static Ptr<CharacterBuilder> SimpleMonster(const MonsterBuildParam& param);
    /// A bare mount monster, without rider.
    static Ptr<CharacterBuilder> SimpleMountMonster(const MountMonsterBuildParam& param);

    /// A player unit: a character riding its mount monster, or on foot.
    static Ptr<CharacterBuilder> Player(const PlayerBuildParam& param);
    static Ptr<CharacterBuilder> Enemy(const EnemyBuildParam& param);

    /// Assembles the character as a routine of `host`.
    Ptr<IFuture<Handle<Character>>> Build(const Handle<Component>& host);
};

namespace PlayerBuildParamExtensions {

/// A party unit as a human on foot, with town sequences and controls and no attacks.
Ptr<CharacterBuilder> Human_NoAttack(const PlayerBuildParam& param);

} // namespace PlayerBuildParamExtensions

} // namespace Velk
