#pragma once

#include "actors/assembly/BuildParams.h"
#include "data/party/PartyEnums.h"

namespace Velk {

class CharacterBuilder;
class CharacterObjectParameter;
class CharacterParameter;
class EnemyParameter;
class OptionMonsterParameter;
class PlayerParameter;
struct EnemyActionModel;
struct EnemyAiModel;
struct OptionMonsterSkillModel;
struct PlayerSkillModel;
struct PlayerSkillSlotModel;
struct PlayerSkillStatusModel;
struct StatusHolderObjectModel;
struct UserOptionMonsterModel;
struct UserPartyUnitModel;
struct EnemyUnitModel;

/// The entries that add the assets of one concern to a description.
namespace CharacterBuildAssetExtensions {

void HumanPrefab(CharacterBuilder& builder, int32_t characterModelId);
/// The out-game model, and its high-resolution face atlas when those are in use.
void SimpleHumanPrefabOutgame(CharacterBuilder& builder, int32_t characterModelId);
/// Nothing for an id of 0 or less.
void WeaponPrefab(CharacterBuilder& builder, int32_t weaponModelId);
void MonsterPrefab(CharacterBuilder& builder, int32_t monsterModelId);
/// Also the rider's motions when mounted.
void PlayerCommonSequence(CharacterBuilder& builder, MountType mountType, int32_t sequenceId,
                          CharacterBodyShape bodyShape, const Ptr<CharacterModel>& characterModel);
void PlayerTownHumanSequence(CharacterBuilder& builder, int32_t sequenceId, CharacterBodyShape bodyShape, Gender gender,
                             const Ptr<CharacterModel>& characterModel);
void MonsterCommonSequence(CharacterBuilder& builder, int32_t sequenceId, int32_t motionId, ElementalType elementalType,
                           bool useAllElement);
/// An enemy's attack list, whose sets' events see the enemy action of their attack id.
void EnemyAdditionalSequence(CharacterBuilder& builder, int32_t sequenceId, int32_t motionId,
                             std::vector<Ptr<EnemyActionModel>> actions, ElementalType elementalType,
                             bool useAllElements);
/// A companion's skill list, whose sets' events see the skill of their attack id.
void OptionMonsterAdditionalSequence(CharacterBuilder& builder, int32_t sequenceId, int32_t motionId,
                                     std::vector<Ptr<OptionMonsterSkillModel>> skills, ElementalType elementalType);
void OptionMonsterVisual(CharacterBuilder& builder, const Ptr<UserOptionMonsterModel>& userOptionMonster);
void PlayerVisual(CharacterBuilder& builder, const Ptr<UserPartyUnitModel>& userPartyUnit);
void EnemyVisual(CharacterBuilder& builder, const Ptr<EnemyUnitModel>& enemyUnit);
void OptionMonsterAI(CharacterBuilder& builder, int32_t aiId);
void EnemyAI(CharacterBuilder& builder, int32_t enemyAiId);
/// The search tree of the AI record's search kind.
void EnemySearchAI(CharacterBuilder& builder, const EnemyAiModel& enemyAi);
/// The unit's attacks, each with its own sequence set and clip lists.
void PlayerSkillSequence(CharacterBuilder& builder, const PlayerBuildParam& param);
/// The attacks of a farm character: the tap combo and the steps of the mount type, with no character record.
void FarmCharacterSkillSequence(CharacterBuilder& builder, MountType mountType, ElementalType elementalType,
                                std::vector<Ptr<PlayerSkillSlotModel>> skillSlots, Ptr<PlayerSkillModel> longTapSkill,
                                Ptr<PlayerSkillModel> exSkill, CharacterBodyShape bodyShape,
                                MonsterVoiceCategory voiceCategory);
/// Attacks that the caller lists, as the farm's training monster plays them.
void PlayerAdditionalAttackSequence(CharacterBuilder& builder, MountType mountType,
                                    std::vector<Ptr<PlayerSkillStatusModel>> skillStatuses,
                                    CharacterBodyShape bodyShape);
void CharacterObject(CharacterBuilder& builder, const Ptr<StatusHolderObjectModel>& model);

} // namespace CharacterBuildAssetExtensions

/// The entries that set the creation step and add the set-ups.
namespace CharacterBuildSetupExtensions {

void HumanCreate(CharacterBuilder& builder);
void MountMonsterAndHumanCreate(CharacterBuilder& builder);
void MountMonsterCreate(CharacterBuilder& builder);
void MonsterCreate(CharacterBuilder& builder);
void CharacterObjectCreate(CharacterBuilder& builder);
void ParameterSetup(CharacterBuilder& builder, Ptr<CharacterParameter> parameter);
void PhysicsSetup(CharacterBuilder& builder);
void HumanRendererSetup(CharacterBuilder& builder);
void CharacterRendererSetup(CharacterBuilder& builder, MonsterCategory monsterCategory, bool hasHuman);
void PlayerModuleSetup(CharacterBuilder& builder, Ptr<PlayerParameter> parameter);
void EnemyModuleSetup(CharacterBuilder& builder, Ptr<EnemyParameter> parameter);
void ObjectPhysicsSetup(CharacterBuilder& builder);
void ObjectModuleSetup(CharacterBuilder& builder, Ptr<CharacterObjectParameter> parameter);
void PlayerControllerSetup(CharacterBuilder& builder, Ptr<PlayerParameter> parameter, bool walk);
void OptionMonsterRendererSetup(CharacterBuilder& builder, MonsterCategory monsterCategory,
                                UnitColorType unitColorType);
void OptionMonsterAnimationTransitionSetup(CharacterBuilder& builder);
void OptionMonsterAdditionalSequenceSetup(CharacterBuilder& builder);
void OptionMonsterModuleSetup(CharacterBuilder& builder, Ptr<OptionMonsterParameter> parameter);
/// With the first companion tree of the description, when there is one.
void OptionMonsterControllerSetup(CharacterBuilder& builder, const UserOptionMonsterModel& model,
                                  OptionMonsterStandType standType);
void EnemyAdditionalSequenceSetup(CharacterBuilder& builder);
void PlayerAnimationTransitionSetup(CharacterBuilder& builder);
void PlayerSkillSequenceSetup(CharacterBuilder& builder);
void PlayerAdditionalSkillSequenceSetup(CharacterBuilder& builder);
void EnemyAnimationTransitionSetup(CharacterBuilder& builder);
/// With the first enemy tree and the first search tree of the description, either of which may be none.
void EnemyControllerSetup(CharacterBuilder& builder);
} // namespace CharacterBuildSetupExtensions

namespace GradeEffectExtensions {
/// The aura of a mount monster of grade 3 or 5, both loaded and set up.
void GradeEffect(CharacterBuilder& builder, int grade, MountType mountType);
} // namespace GradeEffectExtensions

namespace MountMonsterPatternTextureAssetExtensions {
/// Only when the part has a design.
void MountMonsterPatternTextureAsset(CharacterBuilder& builder, const MonsterBuildParam& param);
} // namespace MountMonsterPatternTextureAssetExtensions

namespace ScaleSetupExtensions {
void ScaleSetup(CharacterBuilder& builder, float scale);
} // namespace ScaleSetupExtensions

namespace BattleStateSetupExtensions {
void BattleStateSetup(CharacterBuilder& builder, bool isBattle);
} // namespace BattleStateSetupExtensions

namespace WeaponSetupExtensions {
/// Only when the description holds a weapon.
void WeaponSetup(CharacterBuilder& builder, bool sub);
} // namespace WeaponSetupExtensions

namespace MonsterPatternSetupExtensions {
/// Applies the part's pattern, or clears it without a design.
void MonsterPatternSetup(CharacterBuilder& builder, const MonsterBuildParam& param);
} // namespace MonsterPatternSetupExtensions

namespace OutgameHumanEyeSetupExtensions {
void OutgameHumanEyeSetup(CharacterBuilder& builder, CharacterBodyShape bodyShape);
} // namespace OutgameHumanEyeSetupExtensions

namespace OutgameAutoFacialSetupExtensions {
void OutgameAutoFacialSetup(CharacterBuilder& builder);
} // namespace OutgameAutoFacialSetupExtensions

namespace NpcControllerSetupExtensions {
void NpcControllerSetup(CharacterBuilder& builder);
} // namespace NpcControllerSetupExtensions

namespace HumanModelSettingSetupExtensions {
/// The rider's model keeps out of the spring colliders of the mount that it names.
void HumanModelSettingSetup(CharacterBuilder& builder);
} // namespace HumanModelSettingSetupExtensions

} // namespace Velk
