/*
 * Turns build descriptions into CharacterBuilder recipes for battle, menus, talks, town and farm.
 * Each recipe makes a new builder, adds the assets the character needs, then adds the setups that
 * work on them, and hands the builder to the caller. The battle recipes add parameters, physics,
 * modules and controllers, while the display recipes stop at looks and common sequences. Several
 * public recipes are thin wrappers that choose between shared helpers by whether there is a mount
 * and whether the scene is out-game. No state is kept between calls.
 */
#include "actors/appearance/SpringBones.h"
#include "actors/assembly/BuildEntries.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/assembly/CharacterVisualAssets.h"
#include "actors/character/CharacterObjectParameter.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/control/TownHumanPlayerControllerSetup.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/motions/PlayerAttackAnimations.h"
#include "actors/motions/TownIdleAnimations.h"
#include "actors/players/PlayerParameter.h"
#include "data/characters/CharacterRecords.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "outgame/farm/FarmCharacterControllerSetup.h"

namespace Velk {

namespace Assets = CharacterBuildAssetExtensions;

/// The story human stands half again as tall as the party's humans.
constexpr float RIRUR_AZAD_SCALE = 1.5f;

namespace Setups = CharacterBuildSetupExtensions;

/// The farm shows every mount monster at its own size.
constexpr float FARM_MOUNT_MONSTER_SCALE = 1;

namespace {

/// A human on foot without battle parts; the out-game one with its model, wind, eyes and facial expressions.
Ptr<CharacterBuilder> HumanOnShow(const HumanBuildParam& param, bool outgame) {
    // Both variants share one order of steps and differ in the human prefab, the spring bones and
    // the closing face setups. No parameter, physics or module setup is added, so the result has
    // no battle behaviour.
    auto builder = Make<CharacterBuilder>();
    if (outgame)
        Assets::SimpleHumanPrefabOutgame(*builder, param.HumanModelId);
    else
        Assets::HumanPrefab(*builder, param.HumanModelId);
    Assets::WeaponPrefab(*builder, param.WeaponModelId);
    // MountType::None selects the on-foot case, so the human's own sequence id is used. The
    // character record may be null here.
    Assets::PlayerCommonSequence(*builder, MountType::None, param.SequenceId, param.BodyShape, param.CharacterModel);
    Setups::HumanCreate(*builder);
    WeaponSetupExtensions::WeaponSetup(*builder, false);
    // The out-game human takes the wind-volume variant in place of the plain spring bone setup,
    // not in addition to it. The false flag matches the on-foot case, as in WeaponSetup.
    if (outgame)
        SpringBoneSetupExtensions::SpringBoneSetupWithWindVolume(*builder, false);
    else
        SpringBoneSetupExtensions::SpringBoneSetup(*builder, false);
    BattleStateSetupExtensions::BattleStateSetup(*builder, false);
    Setups::HumanRendererSetup(*builder);
    // The eye setup needs the body shape, so a description without a character profile reaches it
    // with the value-initialised shape.
    if (outgame) {
        OutgameHumanEyeSetupExtensions::OutgameHumanEyeSetup(*builder, param.BodyShape);
        OutgameAutoFacialSetupExtensions::OutgameAutoFacialSetup(*builder);
    }
    return builder;
}

/// A mount monster without a rider or battle parts. A talk idle, when given, comes before the common sequence, so
/// that the first clip list of the description is the talk idle.
Ptr<CharacterBuilder> MountMonsterOnShow(const MountMonsterBuildParam& param,
                                         const Ptr<NpcTalkMountMonsterIdleAnimationAsset>& talkIdle) {
    auto builder = Make<CharacterBuilder>();
    const MonsterBuildParam& mm = param.Monster;
    Assets::MonsterPrefab(*builder, mm.MonsterModelId);
    if (talkIdle)
        builder->AddAsset(talkIdle);
    // There is no rider to take a body shape or character record from, so Middle and null fill
    // those arguments. FarmMountMonster does the same.
    Assets::PlayerCommonSequence(*builder, param.MountType, mm.SequenceId, CharacterBodyShape::Middle, nullptr);
    MountMonsterPatternTextureAssetExtensions::MountMonsterPatternTextureAsset(*builder, mm);
    Setups::MountMonsterAndHumanCreate(*builder);
    // Descriptions made by the MountMonsterBuildParam constructors carry scale 1, so this changes
    // the size only if a caller has set Monster.Scale afterwards.
    ScaleSetupExtensions::ScaleSetup(*builder, mm.Scale);
    // The last argument is true in the recipes that put a rider on the mount and false in those
    // without one.
    Setups::CharacterRendererSetup(*builder, mm.MonsterCategory, false);
    MonsterPatternSetupExtensions::MonsterPatternSetup(*builder, mm);
    // The grade effect needs a mount type as well as a grade, so it appears in recipes with a
    // mount and not in those for enemies or companions.
    GradeEffectExtensions::GradeEffect(*builder, mm.Grade, param.MountType);
    return builder;
}

} // namespace

Ptr<CharacterBuilder> CharacterBuilder::Player(const PlayerBuildParam& param) {
    auto builder = Make<CharacterBuilder>();
    const HumanBuildParam& h = param.Human;
    // This one flag picks the prefabs, the create setup and the renderer branch. They must agree,
    // because the create and renderer setups for a mount rely on the monster part read from the
    // optional.
    const bool mounted = param.MountMonster.has_value();
    Assets::HumanPrefab(*builder, h.HumanModelId);
    Assets::WeaponPrefab(*builder, h.WeaponModelId);
    if (mounted) {
        Assets::MonsterPrefab(*builder, param.MountMonster->Monster.MonsterModelId);
        MountMonsterPatternTextureAssetExtensions::MountMonsterPatternTextureAsset(*builder,
                                                                                   param.MountMonster->Monster);
    }
    // SequenceId() and MountType() switch together. With human sequence 3 and mount sequence 7, a
    // rider gets 7 with the mount's type, while on foot it is 3 with None. Body shape and
    // character record stay the human's in both cases.
    Assets::PlayerCommonSequence(*builder, param.MountType(), param.SequenceId(), h.BodyShape, h.CharacterModel);
    Assets::PlayerSkillSequence(*builder, param);
    // A description made straight from records has no player parameter. The visual assets are then
    // left out, while the parameter, module and controller setups below still receive the null
    // pointer.
    if (param.PlayerParameter)
        Assets::PlayerVisual(*builder, param.PlayerParameter->UserPartyUnitModel);
    if (mounted)
        Setups::MountMonsterAndHumanCreate(*builder);
    else
        Setups::HumanCreate(*builder);
    Setups::ParameterSetup(*builder, param.PlayerParameter);
    WeaponSetupExtensions::WeaponSetup(*builder, mounted);
    SpringBoneSetupExtensions::SpringBoneSetup(*builder, mounted);
    BattleStateSetupExtensions::BattleStateSetup(*builder, false);
    // A mounted player needs the monster's category, pattern and grade as well as the human's
    // model settings; on foot the human renderer setup alone replaces all of them.
    if (mounted) {
        Setups::CharacterRendererSetup(*builder, param.MountMonster->Monster.MonsterCategory, true);
        MonsterPatternSetupExtensions::MonsterPatternSetup(*builder, param.MountMonster->Monster);
        GradeEffectExtensions::GradeEffect(*builder, param.MountMonster->Monster.Grade, param.MountType());
        HumanModelSettingSetupExtensions::HumanModelSettingSetup(*builder);
    } else {
        Setups::HumanRendererSetup(*builder);
    }
    Setups::PlayerAnimationTransitionSetup(*builder);
    Setups::PlayerSkillSequenceSetup(*builder);
    Setups::PhysicsSetup(*builder);
    Setups::PlayerModuleSetup(*builder, param.PlayerParameter);
    Setups::PlayerControllerSetup(*builder, param.PlayerParameter, false);
    return builder;
}

Ptr<CharacterBuilder> CharacterBuilder::Enemy(const EnemyBuildParam& param) {
    auto builder = Make<CharacterBuilder>();
    const MonsterBuildParam& mm = param.Monster;
    // Each link tolerates a missing one before it, so a description without a parameter still
    // yields a builder with the monster prefab and common sequences.
    const Ptr<EnemyUnitModel> unit = param.EnemyParameter ? param.EnemyParameter->EnemyUnitModel : nullptr;
    const Ptr<EnemyModel> enemy = unit ? unit->Enemy() : nullptr;
    // A unit with several forms asks for the sequences of all elements, not just the element in
    // the description. The same flag goes to the common and the additional sequences, so that both
    // cover the same forms.
    const bool allElements = unit && unit->HasMultiForm();
    Assets::MonsterPrefab(*builder, mm.MonsterModelId);
    Assets::MonsterCommonSequence(*builder, mm.SequenceId, mm.MotionId, mm.ElementalType, allElements);
    MountMonsterPatternTextureAssetExtensions::MountMonsterPatternTextureAsset(*builder, mm);
    // The additional sequences and visuals depend on the unit record. If the unit has no enemy
    // record, the additional sequences are still requested, with an empty action list.
    if (unit) {
        // The actions are copied into a local vector, so moving it into the call below leaves the
        // enemy record's own list intact.
        std::vector<Ptr<EnemyActionModel>> actions;
        if (enemy)
            actions.assign(enemy->EnemyActions.begin(), enemy->EnemyActions.end());
        Assets::EnemyAdditionalSequence(*builder, unit->SequenceId, unit->MotionId, std::move(actions),
                                        mm.ElementalType, allElements);
        Assets::EnemyVisual(*builder, unit);
    }
    // An enemy without an AI record, or whose record names no tree, loads neither of its trees.
    if (const Ptr<EnemyAiModel> ai = enemy ? enemy->EnemyAi : nullptr; ai && ai->AiId > 0) {
        // The first tree is found by its id alone, whereas the search tree is given the whole AI
        // record.
        Assets::EnemyAI(*builder, ai->AiId);
        Assets::EnemySearchAI(*builder, *ai);
    }
    Setups::MonsterCreate(*builder);
    Setups::ParameterSetup(*builder, param.EnemyParameter);
    // The scale was already normalised by EnemyBuildParam, where a factor of 0 or below became 1.
    ScaleSetupExtensions::ScaleSetup(*builder, mm.Scale);
    Setups::CharacterRendererSetup(*builder, mm.MonsterCategory, false);
    MonsterPatternSetupExtensions::MonsterPatternSetup(*builder, mm);
    Setups::EnemyAnimationTransitionSetup(*builder);
    Setups::EnemyAdditionalSequenceSetup(*builder);
    Setups::PhysicsSetup(*builder);
    SpringBoneSetupExtensions::SpringBoneSetup(*builder, false);
    Setups::EnemyModuleSetup(*builder, param.EnemyParameter);
    Setups::EnemyControllerSetup(*builder);
    return builder;
}

Ptr<CharacterBuilder> CharacterBuilder::OptionMonster(const OptionMonsterBuildParam& param) {
    auto builder = Make<CharacterBuilder>();
    const MonsterBuildParam& mm = param.Monster;
    const Ptr<OptionMonsterParameter>& p = param.OptionMonsterParameter;
    // Each pointer is null if the one before it is. A description built only from a master record
    // has no parameter, so all of these are null and just the monster part in the description
    // drives the look.
    const Ptr<UserOptionMonsterModel> u = p ? p->UserOptionMonsterModel() : nullptr;
    const Ptr<OptionMonsterModel> o = u ? u->OptionMonster() : nullptr;
    const Ptr<MonsterModel> om = o ? o->Monster() : nullptr;
    // The sequence asset takes a list, but a companion contributes at most one skill; without one
    // the list is empty.
    std::vector<Ptr<OptionMonsterSkillModel>> skills;
    if (const Ptr<OptionMonsterSkillModel> skill = o ? o->OptionMonsterSkill() : nullptr)
        skills.push_back(skill);
    Assets::MonsterPrefab(*builder, mm.MonsterModelId);
    Assets::MonsterCommonSequence(*builder, mm.SequenceId, mm.MotionId, mm.ElementalType, false);
    MountMonsterPatternTextureAssetExtensions::MountMonsterPatternTextureAsset(*builder, mm);
    // These ids are read from the master monster record rather than from the description, and
    // become 0 when the chain above breaks. The common sequences keep using the description's ids,
    // so changing those does not affect the skill sequences.
    Assets::OptionMonsterAdditionalSequence(*builder, om ? om->SequenceId : 0, om ? om->GetMotionId() : 0,
                                            std::move(skills), o ? o->ElementalType : ElementalType::None);
    Assets::OptionMonsterVisual(*builder, u);
    // An AI id of 0 or below means no tree, the same rule as for enemies. Unlike there, no search
    // tree is added.
    if (o && o->OptionMonsterAi && o->OptionMonsterAi->AiId > 0)
        Assets::OptionMonsterAI(*builder, o->OptionMonsterAi->AiId);
    Setups::MonsterCreate(*builder);
    Setups::ParameterSetup(*builder, p);
    ScaleSetupExtensions::ScaleSetup(*builder, mm.Scale);
    // Companions have their own renderer setup because it also takes the colour type, which the
    // constructor reads from the parameter, or sets to Single for a display model.
    Setups::OptionMonsterRendererSetup(*builder, mm.MonsterCategory, param.UnitColorType);
    Setups::OptionMonsterAnimationTransitionSetup(*builder);
    Setups::OptionMonsterAdditionalSequenceSetup(*builder);
    Setups::PhysicsSetup(*builder);
    Setups::OptionMonsterModuleSetup(*builder, p);
    // The user record was reached through the parameter, so a non-null user record proves that p
    // can be dereferenced here. Without a user record the companion gets no controller.
    if (u)
        Setups::OptionMonsterControllerSetup(*builder, *u, p->StandType());
    return builder;
}

Ptr<CharacterBuilder> CharacterBuilder::SimpleHuman(const HumanBuildParam& param) {
    return HumanOnShow(param, false);
}

// Shows a monster from its description alone. It adds no parameter, physics, module or controller
// setup, so it needs no enemy or companion record behind it.
Ptr<CharacterBuilder> CharacterBuilder::SimpleMonster(const MonsterBuildParam& param) {
    auto builder = Make<CharacterBuilder>();
    Assets::MonsterPrefab(*builder, param.MonsterModelId);
    Assets::MonsterCommonSequence(*builder, param.SequenceId, param.MotionId, param.ElementalType, false);
    MountMonsterPatternTextureAssetExtensions::MountMonsterPatternTextureAsset(*builder, param);
    Setups::MonsterCreate(*builder);
    ScaleSetupExtensions::ScaleSetup(*builder, param.Scale);
    Setups::CharacterRendererSetup(*builder, param.MonsterCategory, false);
    MonsterPatternSetupExtensions::MonsterPatternSetup(*builder, param);
    return builder;
}

// The null talk idle means that no extra asset goes in ahead of the common sequence.
Ptr<CharacterBuilder> CharacterBuilder::SimpleMountMonster(const MountMonsterBuildParam& param) {
    return MountMonsterOnShow(param, nullptr);
}

namespace {

/// A rider on a mount without battle parts; the out-game one with its model, eyes and facial expressions.
Ptr<CharacterBuilder> SimpleRider(const PlayerBuildParam& param, bool outgame) {
    auto builder = Make<CharacterBuilder>();
    const HumanBuildParam& h = param.Human;
    // The mount must be present, since the optional is dereferenced unchecked. Both callers test
    // it and send a human without a mount to an on-foot recipe instead.
    const MonsterBuildParam& mm = param.MountMonster->Monster;
    if (outgame)
        Assets::SimpleHumanPrefabOutgame(*builder, h.HumanModelId);
    else
        Assets::HumanPrefab(*builder, h.HumanModelId);
    Assets::MonsterPrefab(*builder, mm.MonsterModelId);
    Assets::WeaponPrefab(*builder, h.WeaponModelId);
    // With a mount present, mm.SequenceId is the same value that param.SequenceId() would return.
    Assets::PlayerCommonSequence(*builder, param.MountType(), mm.SequenceId, h.BodyShape, h.CharacterModel);
    MountMonsterPatternTextureAssetExtensions::MountMonsterPatternTextureAsset(*builder, mm);
    Setups::MountMonsterAndHumanCreate(*builder);
    WeaponSetupExtensions::WeaponSetup(*builder, true);
    // The rider uses the plain spring bone setup out-game too; the wind-volume variant is applied
    // just to the out-game human on foot.
    SpringBoneSetupExtensions::SpringBoneSetup(*builder, true);
    BattleStateSetupExtensions::BattleStateSetup(*builder, false);
    Setups::CharacterRendererSetup(*builder, mm.MonsterCategory, true);
    MonsterPatternSetupExtensions::MonsterPatternSetup(*builder, mm);
    // The same two face setups as for the out-game human on foot, again given the rider's body
    // shape rather than anything of the mount.
    if (outgame) {
        OutgameHumanEyeSetupExtensions::OutgameHumanEyeSetup(*builder, h.BodyShape);
        OutgameAutoFacialSetupExtensions::OutgameAutoFacialSetup(*builder);
    }
    HumanModelSettingSetupExtensions::HumanModelSettingSetup(*builder);
    GradeEffectExtensions::GradeEffect(*builder, mm.Grade, param.MountType());
    return builder;
}

} // namespace

// A description without a mount falls back to the human on foot, so the caller gets a builder
// either way.
Ptr<CharacterBuilder> CharacterBuilder::SimpleMountMonsterAndHuman(const PlayerBuildParam& param) {
    return param.MountMonster ? SimpleRider(param, false) : SimpleHuman(param.Human);
}

// Makes the same choice as SimpleMountMonsterAndHuman, but both branches lead to the out-game
// human.
Ptr<CharacterBuilder> CharacterBuilder::SimpleMountMonsterAndOutGameHuman(const PlayerBuildParam& param) {
    return param.MountMonster ? SimpleRider(param, true) : HumanBuildParamExtensions::SimpleHumanOutgame(param.Human);
}

Ptr<CharacterBuilder> CharacterBuilder::SimpleTalkMountMonster(const MountMonsterBuildParam& param) {
    // The idle asset is chosen by mount type and has to go through the helper, which places it
    // ahead of the common sequence. Adding it to the finished builder would put it after that
    // sequence instead.
    const Ptr<CharacterBuilder> builder =
        MountMonsterOnShow(param, Make<NpcTalkMountMonsterIdleAnimationAsset>(param.MountType));
    NpcTalkMountMonsterSequenceSetupExtensions::NpcTalkMountMonsterSequenceSetup(*builder);
    return builder;
}

Ptr<CharacterBuilder> HumanBuildParamExtensions::SimpleHumanOutgame(const HumanBuildParam& param) {
    return HumanOnShow(param, true);
}

// An NPC is the plain display human with a controller added at the end, so a change to HumanOnShow
// also changes every NPC built here.
Ptr<CharacterBuilder> CharacterBuilder::Npc(const HumanBuildParam& param, bool isOutgame) {
    const Ptr<CharacterBuilder> builder =
        isOutgame ? HumanBuildParamExtensions::SimpleHumanOutgame(param) : SimpleHuman(param);
    NpcControllerSetupExtensions::NpcControllerSetup(*builder);
    return builder;
}

Ptr<CharacterBuilder> CharacterBuilder::FarmMountmonsterAndHuman(const PlayerBuildParam& param) {
    // Returns null for a description without a mount instead of falling back to a human on foot,
    // so callers must test the result.
    if (!param.MountMonster)
        return nullptr;
    auto builder = Make<CharacterBuilder>();
    const HumanBuildParam& h = param.Human;
    const Ptr<CharacterModel>& cm = h.CharacterModel;
    const MonsterBuildParam& mm = param.MountMonster->Monster;
    const MountType mountType = param.MountMonster->MountType;
    // The record's model id wins over the one in the description: with record id 15 and
    // HumanModelId 12 the prefab is 15, and without a record it is 12.
    Assets::HumanPrefab(*builder, cm ? cm->ModelId : h.HumanModelId);
    Assets::MonsterPrefab(*builder, mm.MonsterModelId);
    Assets::WeaponPrefab(*builder, h.WeaponModelId);
    Assets::PlayerCommonSequence(*builder, mountType, mm.SequenceId, h.BodyShape, cm);
    // The element and voice come from the mount and the body shape from the rider. The farm mount
    // recipes are the ones here that pass the voice category on.
    Assets::FarmCharacterSkillSequence(*builder, mountType, mm.ElementalType, {}, nullptr, nullptr, h.BodyShape,
                                       mm.MonsterVoiceCategory);
    MountMonsterPatternTextureAssetExtensions::MountMonsterPatternTextureAsset(*builder, mm);
    // The attack animation is picked by mount type and character record; the record may be null,
    // as it is in FarmMountMonster.
    PlayerAttackAnimationAssetExtensions::FarmAttackAnimation(*builder, mountType, cm);
    Setups::MountMonsterAndHumanCreate(*builder);
    WeaponSetupExtensions::WeaponSetup(*builder, true);
    SpringBoneSetupExtensions::SpringBoneSetup(*builder, true);
    BattleStateSetupExtensions::BattleStateSetup(*builder, false);
    Setups::CharacterRendererSetup(*builder, mm.MonsterCategory, true);
    // Goes with the farm skill sequence asset added above. The farm recipe for companions adds
    // neither of the two.
    Setups::PlayerSkillSequenceSetup(*builder);
    MonsterPatternSetupExtensions::MonsterPatternSetup(*builder, mm);
    FarmCharacterControllerSetupExtensions::FarmCharacterControllerSetup(*builder);
    NpcControllerSetupExtensions::NpcControllerSetup(*builder);
    GradeEffectExtensions::GradeEffect(*builder, mm.Grade, mountType);
    return builder;
}

// Follows the ridden farm recipe without the human: no human or weapon prefab, no weapon, spring
// bone or battle state setup, and the create and controller setups made for a mount alone.
Ptr<CharacterBuilder> CharacterBuilder::FarmMountMonster(const MountMonsterBuildParam& param) {
    auto builder = Make<CharacterBuilder>();
    const MonsterBuildParam& mm = param.Monster;
    Assets::MonsterPrefab(*builder, mm.MonsterModelId);
    Assets::PlayerCommonSequence(*builder, param.MountType, mm.SequenceId, CharacterBodyShape::Middle, nullptr);
    Assets::FarmCharacterSkillSequence(*builder, param.MountType, mm.ElementalType, {}, nullptr, nullptr,
                                       CharacterBodyShape::Middle, mm.MonsterVoiceCategory);
    MountMonsterPatternTextureAssetExtensions::MountMonsterPatternTextureAsset(*builder, mm);
    PlayerAttackAnimationAssetExtensions::FarmAttackAnimation(*builder, param.MountType, nullptr);
    Setups::MountMonsterCreate(*builder);
    // The description's scale is ignored here: a mount with Scale 1.4 still appears at 1.
    // MountMonsterOnShow and FarmOptionMonster do apply their description's scale.
    ScaleSetupExtensions::ScaleSetup(*builder, FARM_MOUNT_MONSTER_SCALE);
    Setups::CharacterRendererSetup(*builder, mm.MonsterCategory, false);
    Setups::PlayerSkillSequenceSetup(*builder);
    MonsterPatternSetupExtensions::MonsterPatternSetup(*builder, mm);
    FarmCharacterControllerSetupExtensions::FarmCharacterControllerSetup_MountMonster(*builder);
    NpcControllerSetupExtensions::NpcControllerSetup(*builder);
    GradeEffectExtensions::GradeEffect(*builder, mm.Grade, param.MountType);
    return builder;
}

// A companion on the farm gets just the common sequences. With no skill sequence or attack
// animation among its assets, it takes the controller setup meant for monsters without an attack
// animation.
Ptr<CharacterBuilder> CharacterBuilder::FarmOptionMonster(const OptionMonsterBuildParam& param) {
    auto builder = Make<CharacterBuilder>();
    const MonsterBuildParam& mp = param.Monster;
    Assets::MonsterPrefab(*builder, mp.MonsterModelId);
    Assets::MonsterCommonSequence(*builder, mp.SequenceId, mp.MotionId, mp.ElementalType, false);
    Setups::MonsterCreate(*builder);
    ScaleSetupExtensions::ScaleSetup(*builder, mp.Scale);
    Setups::CharacterRendererSetup(*builder, mp.MonsterCategory, false);
    FarmCharacterControllerSetupExtensions::FarmCharacterControllerSetup_MonsterNoAttackAnimation(*builder);
    NpcControllerSetupExtensions::NpcControllerSetup(*builder);
    return builder;
}

// Builds the unit on foot even if the description has a mount, because the mount is never read. No
// skill sequence is added, and the town sequence replaces the common one.
Ptr<CharacterBuilder> PlayerBuildParamExtensions::Human_NoAttack(const PlayerBuildParam& param) {
    auto builder = Make<CharacterBuilder>();
    const HumanBuildParam& h = param.Human;
    Assets::HumanPrefab(*builder, h.HumanModelId);
    Assets::WeaponPrefab(*builder, h.WeaponModelId);
    // The human's own sequence id is needed here; param.SequenceId() would return the mount's for
    // a unit that has one. Gender also matters to the town assets, unlike to the common sequence.
    Assets::PlayerTownHumanSequence(*builder, h.SequenceId, h.BodyShape, h.Gender, h.CharacterModel);
    builder->AddAsset(Make<PlayerTownHumanIdleAnimationAsset>(h.BodyShape, h.Gender));
    Setups::HumanCreate(*builder);
    Setups::ParameterSetup(*builder, param.PlayerParameter);
    WeaponSetupExtensions::WeaponSetup(*builder, false);
    SpringBoneSetupExtensions::SpringBoneSetup(*builder, false);
    BattleStateSetupExtensions::BattleStateSetup(*builder, false);
    Setups::HumanRendererSetup(*builder);
    Setups::PlayerAnimationTransitionSetup(*builder);
    Setups::PhysicsSetup(*builder);
    Setups::PlayerModuleSetup(*builder, param.PlayerParameter);
    // Takes the place of the battle controller setup used by Player. IsWalk is false unless the
    // caller sets it, since no PlayerBuildParam constructor does.
    builder->AddSetup(Make<TownHumanPlayerControllerSetup>(param.PlayerParameter, param.IsWalk));
    PlayerTownHumanSequenceSetupExtensions::PlayerTownHumanSequenceSetup(*builder);
    return builder;
}

// Also on foot, but with neither weapon prefab nor weapon setup, so the description's weapon id
// has no effect. Player skill and module setups are left out as well.
Ptr<CharacterBuilder> PlayerBuildParamExtensions::RirurAzad(const PlayerBuildParam& param) {
    auto builder = Make<CharacterBuilder>();
    const HumanBuildParam& h = param.Human;
    Assets::HumanPrefab(*builder, h.HumanModelId);
    Assets::PlayerCommonSequence(*builder, MountType::None, h.SequenceId, h.BodyShape, h.CharacterModel);
    Setups::HumanCreate(*builder);
    Setups::ParameterSetup(*builder, param.PlayerParameter);
    // Multiplies a normal human's size by 1.5, so a height of 2 becomes 3. The other human recipes
    // add no scale setup.
    ScaleSetupExtensions::ScaleSetup(*builder, RIRUR_AZAD_SCALE);
    SpringBoneSetupExtensions::SpringBoneSetup(*builder, false);
    // The one recipe here that passes true; the others that add this setup pass false.
    BattleStateSetupExtensions::BattleStateSetup(*builder, true);
    Setups::HumanRendererSetup(*builder);
    Setups::PlayerAnimationTransitionSetup(*builder);
    Setups::PhysicsSetup(*builder);
    builder->AddSetup(Make<TownHumanPlayerControllerSetup>(param.PlayerParameter, param.IsWalk));
    return builder;
}

Ptr<CharacterBuilder> CharacterBuilder::CharacterObject(const Ptr<StatusHolderObjectModel>& model) {
    auto builder = Make<CharacterBuilder>();
    // Created once and given to both the parameter and the module setup, so that the two work on
    // the same object.
    const Ptr<CharacterObjectParameter> parameter = CharacterObjectParameter::CreateFrom(model);
    Assets::CharacterObject(*builder, model);
    Setups::CharacterObjectCreate(*builder);
    Setups::ParameterSetup(*builder, parameter);
    Setups::ObjectPhysicsSetup(*builder);
    Setups::ObjectModuleSetup(*builder, parameter);
    // An object has no monster record to take a category from, so Normal is passed as a fixed
    // value, with false because there is no rider.
    Setups::CharacterRendererSetup(*builder, MonsterCategory::Normal, false);
    return builder;
}

} // namespace Velk
