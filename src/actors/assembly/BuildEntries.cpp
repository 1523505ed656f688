/*
 * Turns short calls into the parts of a character description: assets to load, one creation step,
 * and set-ups to run on the result. Asset entries add objects to the builder; creation and set-up
 * entries look those objects up by type and hand them to the step they make. The lookup happens
 * while the entry runs, not when the character is built, so the asset entries must be called
 * before the entries that use them. The builder is the only state that the entries share, and an
 * asset that was left out can reach a step as null.
 */
#include "actors/assembly/BuildEntries.h"

#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/assembly/CharacterCreate.h"
#include "actors/assembly/CharacterSetups.h"
#include "actors/assembly/CharacterVisualAssets.h"
#include "actors/assembly/MountMonsterPattern.h"
#include "actors/character/CharacterObjectParameter.h"
#include "actors/character/CharacterParameter.h"
#include "actors/companions/OptionMonsterControllerSetup.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/enemies/EnemyControllerSetup.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/motions/AnimationTransitions.h"
#include "actors/motions/CharacterSequenceAssets.h"
#include "actors/motions/PlayerSkillSequences.h"
#include "actors/players/PlayerParameter.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/enemies/EnemyModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "episode/EpisodeResource.h"
#include "presentation/effects/GradeEffect.h"

namespace Velk {

namespace Assets = CharacterBuildAssetExtensions;
namespace Setups = CharacterBuildSetupExtensions;

namespace {

/// A monster's table from its common clips and those of its additional list.
void AddMonsterAnimationTransitionSetup(CharacterBuilder& builder, Ptr<CharacterSequenceAsset> additionalSequence) {
    const auto setup = Make<MonsterAnimationTransitionSetup>();
    // This asset and the common clips below are both added by MonsterCommonSequence, which
    // therefore has to run before either of the entries that call this helper.
    setup->SetTransition(builder.FindAsset<MonsterAnimationTransitionAsset>());
    setup->SetCommonSequence(builder.FindAsset<MonsterCommonSequenceAsset>());
    setup->SetAdditionalSequence(std::move(additionalSequence));
    builder.AddSetup(setup);
}

} // namespace

void Assets::HumanPrefab(CharacterBuilder& builder, int32_t characterModelId) {
    builder.AddAsset(Make<HumanPrefabAsset>(characterModelId));
}

void Assets::SimpleHumanPrefabOutgame(CharacterBuilder& builder, int32_t characterModelId) {
    builder.AddAsset(Make<HumanPrefabAssetOutgame>(characterModelId));
    // The atlas is optional. HumanRendererSetup looks for it later and passes on whatever it
    // finds, so the decision is made here alone.
    if (EpisodeResource::ShouldLoadHighResolutionFaceAtlas())
        builder.AddAsset(Make<HumanFaceAtlasAsset>(characterModelId, true));
}

void Assets::WeaponPrefab(CharacterBuilder& builder, int32_t weaponModelId) {
    // An id of 0 adds no asset, and WeaponSetup then finds none and adds no set-up. Callers can
    // thus use both entries for an unarmed character without testing the id themselves.
    if (weaponModelId > 0)
        builder.AddAsset(Make<WeaponPrefabAsset>(weaponModelId));
}

void Assets::MonsterPrefab(CharacterBuilder& builder, int32_t monsterModelId) {
    builder.AddAsset(Make<MonsterPrefabAsset>(monsterModelId));
}

void Assets::PlayerCommonSequence(CharacterBuilder& builder, MountType mountType, int32_t sequenceId,
                                  CharacterBodyShape bodyShape, const Ptr<CharacterModel>& characterModel) {
    builder.AddAsset(Make<PlayerCommonSequenceAsset>(mountType, sequenceId, bodyShape, characterModel));
    // The transition table depends on the mount type alone, while the clips also depend on the
    // sequence id, the body shape and the character record. PlayerAnimationTransitionSetup brings
    // the two together again.
    builder.AddAsset(Make<PlayerAnimationTransitionAsset>(mountType));
    // On foot there is no second body to animate. When mounted, this asset fills the second
    // sequence slot in MountMonsterAndHumanCreate.
    if (mountType != MountType::None)
        builder.AddAsset(Make<PlayerSubMotionAsset>(mountType, bodyShape));
}

// Gathers the attacks from three optional sources: skill slots from the party unit, the long-tap
// skill from the mount monster, and the extreme skill from the playable character. Each missing
// source leaves an empty list or a null skill, and the asset is still added. Only a missing player
// parameter adds no asset at all.
void Assets::PlayerSkillSequence(CharacterBuilder& builder, const PlayerBuildParam& param) {
    const Ptr<PlayerParameter>& parameter = param.PlayerParameter;
    if (!parameter)
        return;
    // A separate list that can be moved into the asset. The party unit keeps its own list, but the
    // slot models themselves are shared with it.
    std::vector<Ptr<PlayerSkillSlotModel>> slots;
    if (parameter->UserPartyUnitModel)
        slots.assign(parameter->UserPartyUnitModel->PlayerSkillSlots.begin(),
                     parameter->UserPartyUnitModel->PlayerSkillSlots.end());
    const Ptr<PlayerSkillModel> longTap =
        parameter->MountMonsterModel ? parameter->MountMonsterModel->LongTapSkill() : nullptr;
    // Two steps can fail here: there may be no user character, or it may have no playable
    // character. Both end as null, which the call below tests before it asks for the extreme
    // skill.
    const Ptr<PlayableCharacterModel> playable =
        parameter->UserCharacterModel ? parameter->UserCharacterModel->PlayableCharacter() : nullptr;
    builder.AddAsset(Make<PlayerSkillSequenceAsset>(
        param.MountType(), param.MainElement, std::move(slots), longTap, playable ? playable->ExtremeSkill() : nullptr,
        param.Human.BodyShape, param.Human.CharacterModel, MonsterVoiceCategory::None));
}

void Assets::FarmCharacterSkillSequence(CharacterBuilder& builder, MountType mountType, ElementalType elementalType,
                                        std::vector<Ptr<PlayerSkillSlotModel>> skillSlots,
                                        Ptr<PlayerSkillModel> longTapSkill, Ptr<PlayerSkillModel> exSkill,
                                        CharacterBodyShape bodyShape, MonsterVoiceCategory voiceCategory) {
    // Adds the same asset type as PlayerSkillSequence, so the set-ups that look up
    // PlayerSkillSequenceAsset serve farm characters too. The differences are the null character
    // record and the voice category, which the caller chooses here and which is None there.
    builder.AddAsset(Make<PlayerSkillSequenceAsset>(mountType, elementalType, std::move(skillSlots),
                                                    std::move(longTapSkill), std::move(exSkill), bodyShape, nullptr,
                                                    voiceCategory));
}

void Assets::PlayerAdditionalAttackSequence(CharacterBuilder& builder, MountType mountType,
                                            std::vector<Ptr<PlayerSkillStatusModel>> skillStatuses,
                                            CharacterBodyShape bodyShape) {
    // Has an asset type of its own, so a description can hold these attacks beside the regular
    // skill sequence without one lookup finding the other. PlayerAdditionalSkillSequenceSetup is
    // the entry that reads it.
    builder.AddAsset(Make<PlayerAdditionalAttackSequenceAsset>(mountType, std::move(skillStatuses), bodyShape));
}

void Assets::PlayerTownHumanSequence(CharacterBuilder& builder, int32_t sequenceId, CharacterBodyShape bodyShape,
                                     Gender gender, const Ptr<CharacterModel>& characterModel) {
    builder.AddAsset(Make<PlayerTownHumanSequenceAsset>(sequenceId, bodyShape, gender, characterModel));
    // Town characters use the transition table for MountType::None. No rider motions are added, as
    // they are in PlayerCommonSequence for a mounted player.
    builder.AddAsset(Make<PlayerAnimationTransitionAsset>(MountType::None));
}

void Assets::MonsterCommonSequence(CharacterBuilder& builder, int32_t sequenceId, int32_t motionId,
                                   ElementalType elementalType, bool useAllElement) {
    builder.AddAsset(Make<MonsterCommonSequenceAsset>(sequenceId, motionId, elementalType, useAllElement));
    // Keyed by the motion id alone, so monsters with different sequence ids or elements but the
    // same motion id ask for the same table.
    builder.AddAsset(Make<MonsterAnimationTransitionAsset>(motionId));
}

void Assets::EnemyAdditionalSequence(CharacterBuilder& builder, int32_t sequenceId, int32_t motionId,
                                     std::vector<Ptr<EnemyActionModel>> actions, ElementalType elementalType,
                                     bool useAllElements) {
    builder.AddAsset(
        Make<EnemyAdditionalSequenceAsset>(sequenceId, motionId, std::move(actions), elementalType, useAllElements));
}

void Assets::OptionMonsterAdditionalSequence(CharacterBuilder& builder, int32_t sequenceId, int32_t motionId,
                                             std::vector<Ptr<OptionMonsterSkillModel>> skills,
                                             ElementalType elementalType) {
    builder.AddAsset(
        Make<OptionMonsterAdditionalSequenceAsset>(sequenceId, motionId, std::move(skills), elementalType));
}

void Assets::OptionMonsterVisual(CharacterBuilder& builder, const Ptr<UserOptionMonsterModel>& userOptionMonster) {
    builder.AddAsset(Make<OptionMonsterVisualAsset>(userOptionMonster));
}

void Assets::PlayerVisual(CharacterBuilder& builder, const Ptr<UserPartyUnitModel>& userPartyUnit) {
    builder.AddAsset(Make<PlayerVisualAsset>(userPartyUnit));
}

void Assets::EnemyVisual(CharacterBuilder& builder, const Ptr<EnemyUnitModel>& enemyUnit) {
    builder.AddAsset(Make<EnemyVisualAsset>(enemyUnit));
}

void Assets::OptionMonsterAI(CharacterBuilder& builder, int32_t aiId) {
    builder.AddAsset(Make<OptionMonsterAIAsset>(aiId));
}

void Assets::EnemyAI(CharacterBuilder& builder, int32_t enemyAiId) {
    builder.AddAsset(Make<EnemyAIAsset>(enemyAiId));
}

void Assets::EnemySearchAI(CharacterBuilder& builder, const EnemyAiModel& enemyAi) {
    // Passes on only the search kind, not the whole record. The main tree comes separately through
    // EnemyAI, and EnemyControllerSetup joins the two.
    builder.AddAsset(Make<EnemySearchAIAsset>(enemyAi.SearchOperationType));
}

void MountMonsterPatternTextureAssetExtensions::MountMonsterPatternTextureAsset(CharacterBuilder& builder,
                                                                                const MonsterBuildParam& param) {
    // HasPattern is tested before the design is dereferenced. MonsterPatternSetup makes the same
    // test, so both entries should be given the same part; otherwise the set-up may look for a
    // texture that was not added.
    if (param.HasPattern())
        builder.AddAsset(Make<Velk::MountMonsterPatternTextureAsset>(param.Design->TextureName));
}

void Setups::HumanCreate(CharacterBuilder& builder) {
    auto create = Make<MinimumCharacterCreate>();
    // Asks for the interface rather than HumanPrefabAsset or HumanPrefabAssetOutgame, so the entry
    // is not tied to either way of loading the model. The second slot stays null because there is
    // no sub model.
    create->SetInputPrefab(builder.FindAsset<IHumanPrefabAsset>(), nullptr);
    create->SetInputSequence(builder.FindAsset<PlayerSequenceAsset>(), nullptr);
    builder.SetCreate(create);
}

void Setups::MountMonsterAndHumanCreate(CharacterBuilder& builder) {
    auto create = Make<MinimumCharacterCreate>();
    // The order matters: the mount goes in the first slot and the rider in the second. The
    // sequences below follow the same order, with the player's sequence for the mount and the sub
    // motion for the rider. Swapping one pair alone would give each body the other's motions.
    create->SetInputPrefab(builder.FindAsset<MonsterPrefabAsset>(), builder.FindAsset<IHumanPrefabAsset>());
    create->SetInputSequence(builder.FindAsset<PlayerSequenceAsset>(), builder.FindAsset<PlayerSubMotionAsset>());
    builder.SetCreate(create);
}

void Setups::MountMonsterCreate(CharacterBuilder& builder) {
    auto create = Make<MinimumCharacterCreate>();
    create->SetInputPrefab(builder.FindAsset<MonsterPrefabAsset>(), nullptr);
    // A mount without its rider still plays the player's sequence. This is what sets it apart from
    // MonsterCreate, which uses the same prefab type with the monster's common sequence.
    create->SetInputSequence(builder.FindAsset<PlayerSequenceAsset>(), nullptr);
    builder.SetCreate(create);
}

void Assets::CharacterObject(CharacterBuilder& builder, const Ptr<StatusHolderObjectModel>& model) {
    builder.AddAsset(Make<CharacterObjectPrefabAsset>(model));
}

void Setups::CharacterObjectCreate(CharacterBuilder& builder) {
    // The Velk:: qualifier is needed here and in the entries below that share a name with their
    // class. Inside the namespace the plain name finds the function first, and Make could not take
    // it as a type. Unlike the other creation steps, this one gets no sequence.
    auto create = Make<Velk::CharacterObjectCreate>();
    create->SetInputPrefab(builder.FindAsset<CharacterObjectPrefabAsset>());
    builder.SetCreate(create);
}

void Setups::ObjectPhysicsSetup(CharacterBuilder& builder) {
    builder.AddSetup(Make<CharacterObjectPhysicsSetup>());
}

void Setups::ObjectModuleSetup(CharacterBuilder& builder, Ptr<CharacterObjectParameter> parameter) {
    builder.AddSetup(Make<CharacterObjectModuleSetup>(std::move(parameter)));
}

void Setups::MonsterCreate(CharacterBuilder& builder) {
    auto create = Make<MinimumCharacterCreate>();
    create->SetInputPrefab(builder.FindAsset<MonsterPrefabAsset>(), nullptr);
    create->SetInputSequence(builder.FindAsset<MonsterCommonSequenceAsset>(), nullptr);
    builder.SetCreate(create);
}

void Setups::ParameterSetup(CharacterBuilder& builder, Ptr<CharacterParameter> parameter) {
    builder.AddSetup(Make<CharacterParameterSetup>(std::move(parameter)));
}

void Setups::PhysicsSetup(CharacterBuilder& builder) {
    builder.AddSetup(Make<CharacterPhysicsSetup>());
}

void Setups::HumanRendererSetup(CharacterBuilder& builder) {
    // The atlas may be null, since SimpleHumanPrefabOutgame adds it only under a condition and
    // HumanPrefab does not add it.
    builder.AddSetup(
        Make<Velk::CharacterRendererSetup>(true)->SetHighResFaceAtlas(builder.FindAsset<HumanFaceAtlasAsset>()));
}

void Setups::CharacterRendererSetup(CharacterBuilder& builder, MonsterCategory monsterCategory, bool hasHuman) {
    builder.AddSetup(Make<Velk::CharacterRendererSetup>(monsterCategory, hasHuman));
}

void ScaleSetupExtensions::ScaleSetup(CharacterBuilder& builder, float scale) {
    builder.AddSetup(Make<Velk::ScaleSetup>(scale));
}

void BattleStateSetupExtensions::BattleStateSetup(CharacterBuilder& builder, bool isBattle) {
    builder.AddSetup(Make<Velk::BattleStateSetup>(isBattle));
}

void WeaponSetupExtensions::WeaponSetup(CharacterBuilder& builder, bool sub) {
    // The lookup doubles as the test for a weapon, so WeaponPrefab has to be called first. In the
    // opposite order this would add nothing, without any error.
    if (const auto weapon = builder.FindAsset<WeaponPrefabAsset>())
        builder.AddSetup(Make<Velk::WeaponSetup>(sub)->SetWeaponPrefab(weapon));
}

void Setups::PlayerModuleSetup(CharacterBuilder& builder, Ptr<PlayerParameter> parameter) {
    builder.AddSetup(Make<Velk::PlayerModuleSetup>(std::move(parameter)));
}

void Setups::EnemyModuleSetup(CharacterBuilder& builder, Ptr<EnemyParameter> parameter) {
    builder.AddSetup(Make<Velk::EnemyModuleSetup>(std::move(parameter)));
}

void Setups::PlayerControllerSetup(CharacterBuilder& builder, Ptr<PlayerParameter> parameter, bool walk) {
    builder.AddSetup(Make<Velk::PlayerControllerSetup>(std::move(parameter), walk));
}

void Setups::OptionMonsterRendererSetup(CharacterBuilder& builder, MonsterCategory monsterCategory,
                                        UnitColorType unitColorType) {
    // The colour type as second argument selects a different constructor from the one that
    // CharacterRendererSetup reaches with its bool.
    builder.AddSetup(Make<Velk::CharacterRendererSetup>(monsterCategory, unitColorType));
}

void Setups::OptionMonsterAnimationTransitionSetup(CharacterBuilder& builder) {
    AddMonsterAnimationTransitionSetup(builder, builder.FindAsset<OptionMonsterAdditionalSequenceAsset>());
}

void Setups::OptionMonsterAdditionalSequenceSetup(CharacterBuilder& builder) {
    // Hands over only the additional list. OptionMonsterAnimationTransitionSetup passes the same
    // list together with the common clips and the transition table, so it needs more assets in the
    // description.
    builder.AddSetup(Make<CharacterAdditionalSequenceSetup>()->SetAdditionalSequence(
        builder.FindAsset<OptionMonsterAdditionalSequenceAsset>()));
}

void Setups::OptionMonsterModuleSetup(CharacterBuilder& builder, Ptr<OptionMonsterParameter> parameter) {
    builder.AddSetup(Make<Velk::OptionMonsterModuleSetup>(std::move(parameter)));
}

void Setups::OptionMonsterControllerSetup(CharacterBuilder& builder, const UserOptionMonsterModel& model,
                                          OptionMonsterStandType standType) {
    auto setup = Make<Velk::OptionMonsterControllerSetup>(model, standType);
    setup->SetBehaviourTree(builder.FindAsset<OptionMonsterAIAsset>());
    builder.AddSetup(setup);
}

void Setups::PlayerAnimationTransitionSetup(CharacterBuilder& builder) {
    // Collects up to four assets, so it belongs after all the player's sequence entries. On foot
    // the sub motion is missing, and without a player parameter so is the skill sequence.
    const auto setup = Make<Velk::PlayerAnimationTransitionSetup>();
    setup->SetTransition(builder.FindAsset<PlayerAnimationTransitionAsset>());
    setup->SetCommonSequence(builder.FindAsset<PlayerSequenceAsset>());
    setup->SetPlayerSubMotion(builder.FindAsset<PlayerSubMotionAsset>());
    setup->SetPlayerSkillSequence(builder.FindAsset<PlayerSkillSequenceAsset>());
    builder.AddSetup(setup);
}

void Setups::PlayerSkillSequenceSetup(CharacterBuilder& builder) {
    builder.AddSetup(
        Make<Velk::PlayerSkillSequenceSetup>()->SetPlayerSkillSequence(builder.FindAsset<PlayerSkillSequenceAsset>()));
}

void Setups::PlayerAdditionalSkillSequenceSetup(CharacterBuilder& builder) {
    builder.AddSetup(Make<Velk::PlayerAdditionalSkillSequenceSetup>()->SetPlayerAdditionalSkillSequence(
        builder.FindAsset<PlayerAdditionalAttackSequenceAsset>()));
}

void Setups::EnemyAnimationTransitionSetup(CharacterBuilder& builder) {
    AddMonsterAnimationTransitionSetup(builder, builder.FindAsset<EnemyAdditionalSequenceAsset>());
}

void Setups::EnemyControllerSetup(CharacterBuilder& builder) {
    // The two trees are looked up by separate asset types, so the order of EnemyAI and
    // EnemySearchAI does not matter as long as both come before this entry.
    builder.AddSetup(Make<Velk::EnemyControllerSetup>()
                         ->SetBehaviourTree(builder.FindAsset<EnemyAIAsset>())
                         ->SetSearchOperationBehaviourTree(builder.FindAsset<EnemySearchAIAsset>()));
}

void MonsterPatternSetupExtensions::MonsterPatternSetup(CharacterBuilder& builder, const MonsterBuildParam& param) {
    auto setup = Make<Velk::MonsterPatternSetup>();
    // The set-up is added in either case. Without a pattern it carries neither texture nor design,
    // and that is how it knows to clear the pattern instead of applying one.
    if (param.HasPattern())
        setup->SetMountMonsterPatternTexture(builder.FindAsset<Velk::MountMonsterPatternTextureAsset>())
            ->SetDesign(param.Design);
    builder.AddSetup(setup);
}

void GradeEffectExtensions::GradeEffect(CharacterBuilder& builder, int grade, MountType mountType) {
    // One object goes into both lists, so the set-up runs on the same instance that did the
    // loading. Two separate objects would leave the set-up without the loaded effect, and no
    // lookup is needed this way.
    const auto effect = Make<Velk::GradeEffect>(grade, mountType);
    builder.AddAsset(effect);
    builder.AddSetup(effect);
}

void OutgameHumanEyeSetupExtensions::OutgameHumanEyeSetup(CharacterBuilder& builder, CharacterBodyShape bodyShape) {
    builder.AddSetup(Make<Velk::OutgameHumanEyeSetup>(bodyShape));
}

void OutgameAutoFacialSetupExtensions::OutgameAutoFacialSetup(CharacterBuilder& builder) {
    builder.AddSetup(Make<Velk::OutgameAutoFacialSetup>());
}

void NpcControllerSetupExtensions::NpcControllerSetup(CharacterBuilder& builder) {
    builder.AddSetup(Make<Velk::NpcControllerSetup>());
}

void HumanModelSettingSetupExtensions::HumanModelSettingSetup(CharacterBuilder& builder) {
    builder.AddSetup(Make<Velk::HumanModelSettingSetup>());
}

void Setups::EnemyAdditionalSequenceSetup(CharacterBuilder& builder) {
    // Uses the same set-up class as the companion's entry and differs only in the asset type it
    // looks up, so EnemyAdditionalSequence must have been called before it.
    builder.AddSetup(Make<CharacterAdditionalSequenceSetup>()->SetAdditionalSequence(
        builder.FindAsset<EnemyAdditionalSequenceAsset>()));
}

} // namespace Velk
