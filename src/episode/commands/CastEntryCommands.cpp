/*
 * Brings humans, monsters, props and the player's character into an episode's cast, places them
 * where needed and puts them on show. Loading reserves a character with the cast or fetches an
 * asset; execution looks the member up again by its ids, sets up its controller, motion and pose,
 * and activates it. Completion brings a member to its shown state without starting a motion, and
 * exit gives back controllers, ground modules or mesh flags. No handle to the member is kept
 * between these phases, so the ids used for the reservation and for each lookup must agree. What
 * has to be undone is remembered in a few fields of the command itself.
 */
#include "episode/commands/CastEntryCommands.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterParameter.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/ObjectOffsetModule.h"
#include "app/utility/coordination/ParallelProcessHandler.h"
#include "assets/AssetPath.h"
#include "data/GameEnums.h"
#include "data/characters/CharacterEnums.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeResource.h"
#include "episode/commands/CastExitCommands.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/stage/EpisodeAnimationPlayer.h"
#include "episode/stage/EpisodeCharacterSet.h"
#include "episode/stage/EpisodeStageSets.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/animation/AnimationTransitionSet.h"
#include "presentation/facial/FacialModules.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

VELK_REGISTER(EnterAvaterPresetEpisodeCommand) {
    VELK_FIELDS(LayoutId, CharaId, UniqueCharacterId, AvaterPositionType, IsMount, Position, Rotation, HModelId,
                HSequenceId, HBodyShape, HMountType, HWeaponId, MModelId, MMotionId, MSequenceId, MonsterId, Gender,
                IsInvalidPhysical, HPersonal, IsInvalidBoundsExpand, PreloadExtraFaceAtlas);
}
VELK_REGISTER(EnterMonsterPresetEpisodeCommand) {
    VELK_FIELDS(LayoutId, MonsterId, UniqueMonster, AvaterPositionType, IsMountMonsterPosition, Position, Rotation,
                Scale, ModelId, MotionId, SequenceId, IsInvalidPhysical, MountMonsterId, MountType, IsMountMonster,
                IsInvalidBoundsExpand);
}
VELK_REGISTER(EnterMonsterFixTransformEpisodeCommand) {
    VELK_FIELDS(MonsterId, UniqueMonster, ParamId, IsPlayer, ModelId, MotionId, SequenceId, MotionType, ClipNumber,
                IsInvalidPhysical);
}
VELK_REGISTER(EnterVariableMonsterFixTransformEpisodeCommand) {
    VELK_FIELDS(MonsterId, UniqueMonster, ModelId, MotionId, SequenceId, MotionType, ClipNumber, IsInvalidPhysical,
                EditorScale);
}
VELK_REGISTER(EnterPropPresetEpisodeCommand) {
    VELK_FIELDS(PropId, UniquePropId, Position, Rotation, Scale, IsInvalidBoundsExpand);
}
VELK_REGISTER(EnterPlayableAvaterEpisodeCommand) {
    VELK_FIELDS(ExecuteDeactivation);
}

namespace {

/// The weapon that an episode's human is reserved with: none.
constexpr int32_t NO_WEAPON = -1;
/// The mount-monster id of a reservation whose text is no number.
constexpr int64_t NO_MOUNT = -1;
/// The field enemy of a monster built for the episode: none.
constexpr int64_t NO_ENEMY = -1;

// A member without a controller is left as it is, so callers need not test for one first.
void SwitchController(const Handle<Character>& member, bool enabled) {
    if (const Handle<CharacterController> controller = member->GetCharacterController())
        controller->SetEnabled(enabled);
}

/// Attaches the two modules into their slots where they are empty, and keeps those it attached.
void AttachGroundModules(const Handle<Character>& member, Ptr<ObjectOffsetModule>& offset,
                         Ptr<GroundingSlopeModule>& slope) {
    CharacterOptionalModule& slots = member->Optional();
    // An occupied slot is left alone and the caller's pointer is not set. That pointer later tells
    // DetachGroundModules whether the module in the slot is the command's to remove.
    if (!slots.ObjectOffsetModule.IsAttached())
        offset = slots.ObjectOffsetModule.Attach(Make<ObjectOffsetModule>());
    if (!slots.GroundingSlopeModule.IsAttached())
        slope = slots.GroundingSlopeModule.Attach(Make<GroundingSlopeModule>());
}

// Works as the counterpart of AttachGroundModules: a null pointer means that the slot was already
// in use or that attaching never ran, and the slot then keeps what it holds. The slope module
// comes off first, the reverse of the order of attaching.
void DetachGroundModules(const Handle<Character>& member, const Ptr<ObjectOffsetModule>& offset,
                         const Ptr<GroundingSlopeModule>& slope) {
    CharacterOptionalModule& slots = member->Optional();
    if (slope)
        slots.GroundingSlopeModule.Detach();
    if (offset)
        slots.ObjectOffsetModule.Detach();
}

/// Keeps every skinned mesh under the member, shown or not, updated while it is off screen, so that its bounds follow
/// its bones however far the episode's motions take them.
void KeepMeshesUpdatedOffScreen(const Handle<SceneObject>& root) {
    // Inactive objects have to be included: the preset commands run this during execution before
    // SetTransform activates the member, when a search of active objects alone could miss its
    // meshes.
    for (const Handle<SkinnedMeshRenderer>& mesh :
         root->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include))
        mesh->updateWhenOffscreen = true;
}

/// Moves the member there, turns its own transform to the yaw and shows it; a monster takes a uniform scale too.
void SetTransform(const Handle<Character>& member, Vector3 position, float yaw, std::optional<float> scale = {}) {
    member->Physics()->SetPosition(position);
    // The whole rotation is replaced, not just the yaw: 90 becomes the Euler angles (0, 90, 0), so
    // an earlier tilt is lost.
    member->GetTransform()->SetRotation(Quaternion::Euler(0, yaw, 0));
    // No scale and a scale of 0 are different cases. Humans pass none and keep the scale they
    // have, while a 0 from a monster command is applied as it stands and shrinks the member to
    // nothing.
    if (scale)
        member->GetTransform()->SetLocalScale({*scale, *scale, *scale});
    // Activation comes last, so a member that was hidden does not show up at its former place or
    // size first.
    member->GetSceneObject()->SetActive(true);
}

// A null resource gives a null cast, so the load steps need a single test. The execute steps use
// the result directly once EpisodeCastMember has given them a member, relying on a found member to
// mean that there is a cast.
Ptr<EpisodeCharacterSet> CastOf(const Ptr<EpisodeResource>& resource) {
    return resource ? resource->CharacterSet() : nullptr;
}

/// A monster of the field joins the stage where it stands, in its motion, its controller off on request; none
/// when it is not in the cast.
Handle<Character> ShowFieldMonster(const Ptr<EpisodeResource>& resource, int32_t id, int32_t uniqueId,
                                   bool invalidPhysical, Episode::MotionType motion) {
    // The true marks the id as a monster's; lookups of humans pass false in the same place.
    const Handle<Character> member = EpisodeCastMember(resource, id, true, uniqueId);
    if (!member)
        return nullptr;
    // ReleaseFieldMonster must get the same flag at the exit, because nothing else records that
    // the controller was switched off here.
    if (invalidPhysical)
        SwitchController(member, false);
    // A member without an animation player skips the motion but is still activated below.
    if (const auto player = CastOf(resource)->GetAnimationPlayer(id, true, uniqueId))
        player->PlaySequence(motion, false, {});
    member->GetSceneObject()->SetActive(true);
    return member;
}

/// Gives the field monster its controller back at the episode's end, where the entry had switched it off.
void ReleaseFieldMonster(const Ptr<EpisodeResource>& resource, int32_t id, int32_t uniqueId, bool invalidPhysical) {
    // The member is looked up afresh, and one that has left the cast by now needs nothing undone.
    if (const Handle<Character> member = EpisodeCastMember(resource, id, true, uniqueId))
        if (invalidPhysical)
            SwitchController(member, true);
}

} // namespace

// Humans.

std::optional<int64_t> EnterAvaterPresetEpisodeCommand::MountKey() const {
    // Goes into the lookups of the member and of its animation player beside the two character
    // ids. Execution, completion and exit all take it from here, so they name the same human with
    // the same mount.
    return EpisodeMountKey(IsMount, MonsterId);
}

// Reserves the human first, then suspends until its talk animation set and, on request, its face
// atlas have called back. DoExecute fetches the set through m_HumanPath, so this has to run before
// it.
Routine EnterAvaterPresetEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    // A MonsterId text that is not a number reserves the human with NO_MOUNT, -1, instead of
    // stopping the load.
    if (const Ptr<EpisodeCharacterSet> cast = CastOf(resource))
        cast->ReserveCreateNPCCharacterIfDontReserve(
            HMountType, Gender, CharaId, HModelId, HBodyShape, HSequenceId, NO_WEAPON, MModelId, MMotionId, MSequenceId,
            UniqueCharacterId, HPersonal, EpisodeNumberField(MonsterId, "MonsterId").value_or(NO_MOUNT));
    m_HumanPath = AssetPath::Human_Talk_Common_Set::NameData(HPersonal, static_cast<int32_t>(HBodyShape), 0);
    if (!resource)
        co_return;
    // Both loads are counted before either starts, so a first load that calls back at once cannot
    // make the handler look finished while the second is still uncounted. The two tests of
    // PreloadExtraFaceAtlas must stay in step: 2 counts and 2 callbacks with it, 1 and 1 without.
    // A count that no callback answers would hold up the wait below.
    const auto pending = Make<ParallelProcessHandler>();
    pending->Add();
    if (PreloadExtraFaceAtlas)
        pending->Add();
    resource->LoadDataAsset(m_HumanPath, pending->SubCallback());
    if (PreloadExtraFaceAtlas)
        resource->LoadOutgameHumanFaceAtlas(HModelId, CharaId, pending->SubCallback());
    co_await pending->WaitForCompletion();
}

void EnterAvaterPresetEpisodeCommand::Placement(const EpisodeStatus& status, Vector3& position, float& yaw,
                                                Episode::AvaterBodySizeType& bodySize) const {
    // The outputs are filled with the command's own place and a default size up front, so the
    // early return and the case without automatic placement both leave usable values.
    position = Position;
    yaw = Rotation;
    bodySize = Episode::AvaterBodySizeType::HumanM;
    const auto stage = status.GetAddtionalStatus<EpisodeTalk3dStatus>();
    if (!stage)
        return;
    if (status.EpisodeSetting && status.EpisodeSetting->AutoLocation) {
        const auto shape = static_cast<Episode::BodyShape>(HBodyShape);
        // The size has to be known before the slot is asked for, since the slot's place depends on
        // it. A rider's size comes from body shape and mount type together, that of a human on
        // foot from the shape alone.
        bodySize = IsMount ? Episode::ConvertBodySize(shape, HMountType) : Episode::ConvertBodySize(shape);
        stage->GetPresetPositionAndRotation(AvaterPositionType, bodySize, position, yaw);
    }
}

// Shared by DoExecute and DoComplete, so that both end with the same registration, pose and face
// atlas.
void EnterAvaterPresetEpisodeCommand::Place(const ExecuteParameter& parameter, const Handle<Character>& member) {
    Vector3 position;
    float yaw = 0;
    Episode::AvaterBodySizeType bodySize = Episode::AvaterBodySizeType::HumanM;
    Placement(parameter.Status(), position, yaw, bodySize);
    // Registration needs the body size that Placement has just worked out. The false in the info
    // marks a human; the monster command passes true there.
    if (const auto stage = parameter.Status().GetAddtionalStatus<EpisodeTalk3dStatus>())
        stage->RegisterAvaterCharacter(CharaId, UniqueCharacterId, false, AvaterInfo{member, false, bodySize});
    SetTransform(member, position, yaw);
    if (const Ptr<CharacterRenderer>& renderer = member->GetCharacterRenderer()) {
        // Called after SetTransform, when the member already stands at its final place and is
        // active, so the bones are not handled in the old pose.
        renderer->DoStableBone();
        // The atlas is put on as the lookup gives it: a failed load leaves the member without one.
        if (PreloadExtraFaceAtlas)
            renderer->SetFaceAtlas(parameter.Resource()->GetFaceAtlas(CharaId),
                                   EpisodeResource::ShouldLoadHighResolutionFaceAtlas());
    }
}

// Contains no wait: everything is applied within the call. Physics and motion are set up while the
// member may still be hidden, and Place shows it at the end.
Routine EnterAvaterPresetEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<Character> member = EpisodeCastMember(resource, CharaId, false, UniqueCharacterId, MountKey());
    if (!member)
        return {};
    const Ptr<EpisodeAnimationPlayer> player =
        CastOf(resource)->GetAnimationPlayer(CharaId, false, UniqueCharacterId, MountKey());
    if (const Ptr<CharacterRenderer>& renderer = member->GetCharacterRenderer())
        renderer->SetSpringStabilizer(true);
    if (const Ptr<FacialControlModule> facial = member->GetModule<FacialControlModule>())
        facial->SetDefaultFacialBlinkEyes();
    if (!IsInvalidBoundsExpand)
        KeepMeshesUpdatedOffScreen(member->GetSceneObject());
    // Three cases: with IsInvalidPhysical the controller goes off and no modules are attached,
    // even for a rider; a rider with physics gets the ground modules; a human on foot with physics
    // gets neither. DoExit branches in the same order and must be changed along with this.
    if (IsInvalidPhysical)
        SwitchController(member, false);
    else if (IsMount)
        AttachGroundModules(member, m_ObjectOffsetModule, m_GroudingSlopeModule);
    // A rider plays its idle motion from its sequences, while a human on foot plays the talk set
    // fetched by DoLoad. If that asset is absent or of another type, no motion is started here.
    if (player) {
        if (IsMount) {
            player->PlaySequence(Episode::MotionType::Idle, true, {});
        } else if (const auto set = resource->GetDataAsset(m_HumanPath).As<BlendAnimationSet>()) {
            player->CharacterMotionPlay(Episode::MotionType::UniqueClip, set, true, {}, {});
            // The start clip is preferred and the loop clip stands in for it: a set with only a
            // loop makes the loop the default. With neither, the player keeps the default it had.
            if (set->Start || set->Loop)
                player->SetDefaultClip(set->Start ? set->Start : set->Loop);
        }
    }
    Place(*parameter, member);
    return {};
}

// Applies the lasting settings and the placement again, but plays no motion and attaches no ground
// modules. If DoExecute has not run, both module pointers are still null and the detaching at the
// exit does nothing.
void EnterAvaterPresetEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<Character> member = EpisodeCastMember(resource, CharaId, false, UniqueCharacterId, MountKey());
    if (!member)
        return;
    if (const Ptr<CharacterRenderer>& renderer = member->GetCharacterRenderer())
        renderer->SetSpringStabilizer(true);
    if (const Ptr<FacialControlModule> facial = member->GetModule<FacialControlModule>())
        facial->SetDefaultFacialBlinkEyes();
    if (!IsInvalidBoundsExpand)
        KeepMeshesUpdatedOffScreen(member->GetSceneObject());
    if (IsInvalidPhysical)
        SwitchController(member, false);
    Place(*parameter, member);
}

Routine EnterAvaterPresetEpisodeCommand::DoExit(Ptr<ExitParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<Character> member = EpisodeCastMember(resource, CharaId, false, UniqueCharacterId, MountKey());
    if (!member)
        return {};
    // Follows the branches of DoExecute, so a rider whose controller was switched off is not asked
    // for modules that were never attached.
    if (IsInvalidPhysical)
        SwitchController(member, true);
    else if (IsMount)
        DetachGroundModules(member, m_ObjectOffsetModule, m_GroudingSlopeModule);
    return {};
}

// Monsters at a place.

Routine EnterMonsterPresetEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    const Ptr<EpisodeCharacterSet> cast = CastOf(resource);
    if (!cast)
        return {};
    // A text that is not a number gives 0 here, not NO_MOUNT as for a human. The value matters
    // just for a mount monster; the other branch ignores it.
    const int64_t mount = EpisodeNumberField(MountMonsterId, "MountMonsterId").value_or(0);
    // A mount monster is reserved together with its mount id and type. A plain one is reserved
    // with NO_ENEMY, so it is built for the episode and not tied to an enemy of the field.
    if (IsMountMonster)
        cast->ReserveCreateNPCMountMonsterIfDontReserve(MonsterId, ModelId, MotionId, SequenceId, UniqueMonster, mount,
                                                        MountType);
    else
        cast->ReserveCreateMonsterIfDontReserve(false, MonsterId, ModelId, MotionId, SequenceId, UniqueMonster,
                                                NO_ENEMY, false, false);
    return {};
}

// Works like the human's version except for the size: it is None without a stage, and with one it
// comes from MountType even when automatic placement is off, so the stage registers that size in
// both cases.
void EnterMonsterPresetEpisodeCommand::Placement(const EpisodeStatus& status, Vector3& position, float& yaw,
                                                 Episode::AvaterBodySizeType& bodySize) const {
    position = Position;
    yaw = Rotation;
    bodySize = Episode::AvaterBodySizeType::None;
    const auto stage = status.GetAddtionalStatus<EpisodeTalk3dStatus>();
    if (!stage)
        return;
    bodySize = Episode::ConvertBodySize(MountType);
    if (status.EpisodeSetting && status.EpisodeSetting->AutoLocation)
        stage->GetPresetPositionAndRotation(AvaterPositionType, bodySize, position, yaw);
}

void EnterMonsterPresetEpisodeCommand::Place(const ExecuteParameter& parameter, const Handle<Character>& member) {
    Vector3 position;
    float yaw = 0;
    Episode::AvaterBodySizeType bodySize = Episode::AvaterBodySizeType::None;
    Placement(parameter.Status(), position, yaw, bodySize);
    if (const auto stage = parameter.Status().GetAddtionalStatus<EpisodeTalk3dStatus>())
        stage->RegisterAvaterCharacter(MonsterId, UniqueMonster, true, AvaterInfo{member, true, bodySize});
    // The scale comes from the command whether the place was given or taken from a preset slot.
    SetTransform(member, position, yaw, Scale);
}

Routine EnterMonsterPresetEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<Character> member = EpisodeCastMember(resource, MonsterId, true, UniqueMonster);
    if (!member)
        return {};
    if (!IsInvalidBoundsExpand)
        KeepMeshesUpdatedOffScreen(member->GetSceneObject());
    // Unlike a human, a monster needs no mount to get the ground modules: having its physics on is
    // enough. DoExit decides by the same flag.
    if (IsInvalidPhysical)
        SwitchController(member, false);
    else
        AttachGroundModules(member, m_ObjectOffsetModule, m_GroudingSlopeModule);
    // The motion starts before Place activates the member, so a hidden monster is already in its
    // idle motion when it appears.
    if (const auto player = CastOf(resource)->GetAnimationPlayer(MonsterId, true, UniqueMonster))
        player->PlaySequence(Episode::MotionType::Idle, false, {});
    Place(*parameter, member);
    return {};
}

void EnterMonsterPresetEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<Character> member = EpisodeCastMember(resource, MonsterId, true, UniqueMonster);
    if (!member)
        return;
    Place(*parameter, member);
    // Here the meshes are handled after the activation, the reverse of DoExecute. Either order
    // reaches the same meshes, because inactive ones are included.
    if (!IsInvalidBoundsExpand)
        KeepMeshesUpdatedOffScreen(member->GetSceneObject());
}

Routine EnterMonsterPresetEpisodeCommand::DoExit(Ptr<ExitParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<Character> member = EpisodeCastMember(resource, MonsterId, true, UniqueMonster);
    if (!member)
        return {};
    // The flag selects what there is to undo: the controller if it was switched off, otherwise the
    // ground modules that this command attached itself.
    if (IsInvalidPhysical) {
        // Its motions cut over from one to the next from now on, without a blend.
        if (const Ptr<SequencePlayer>& sequences = member->GetSequencePlayer())
            sequences->SetAnimationTransition(Make<AnimationTransitionSet>(std::vector<AnimationTransition>{}, 0),
                                              nullptr);
        SwitchController(member, true);
    } else
        DetachGroundModules(member, m_ObjectOffsetModule, m_GroudingSlopeModule);
    return {};
}

// Monsters of the field.

Routine EnterMonsterFixTransformEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    // ParamId holds the id of the field enemy as text and gives 0 when it is not a number. The
    // last argument is false here; the variable command passes true to have a vanished enemy left
    // out quietly.
    if (const Ptr<EpisodeCharacterSet> cast = CastOf(resource))
        cast->ReserveCreateMonsterIfDontReserve(IsPlayer, MonsterId, ModelId, MotionId, SequenceId, UniqueMonster,
                                                EpisodeNumberField(ParamId, "ParamId").value_or(0), true, false);
    return {};
}

Routine EnterMonsterFixTransformEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    // The returned member is not needed, as showing it and starting its motion is all there is to
    // do.
    ShowFieldMonster(parameter->Resource(), MonsterId, UniqueMonster, IsInvalidPhysical, MotionType);
    return {};
}

// Makes sure that the monster is visible and nothing more: its controller, motion and place stay
// as they are.
void EnterMonsterFixTransformEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    if (const Handle<Character> member = EpisodeCastMember(resource, MonsterId, true, UniqueMonster))
        member->GetSceneObject()->SetActive(true);
}

Routine EnterMonsterFixTransformEpisodeCommand::DoExit(Ptr<ExitParameter> parameter) {
    ReleaseFieldMonster(parameter->Resource(), MonsterId, UniqueMonster, IsInvalidPhysical);
    return {};
}

EnterVariableMonsterFixTransformEpisodeCommand::ReserveCharacterParam EnterVariableMonsterFixTransformEpisodeCommand::
    CreateReserveMonster() const {
    // The enemy id starts at 0 and stays so without a character manager or a match. The other ids
    // are the command's own throughout; a matching enemy contributes its enemy id alone.
    ReserveCharacterParam reserve{MonsterId, ModelId, MotionId, SequenceId, UniqueMonster, 0};
    if (!CharacterManager::IsValid())
        return reserve;
    for (const Handle<Character>& enemy : CharacterManager::I()->FindAll(CharacterGroup::Enemy, false, false)) {
        // Null handles, enemies without parameters and enemies without a unit model are passed
        // over, so the motion id below is read only where it exists.
        const Ptr<EnemyParameter> parameter = enemy ? EnemyParameter::Of(*enemy) : nullptr;
        // Integer division drops the last two digits: 1234 and 1299 both give 12 and match, while
        // 1300 gives 13 and does not. The first match in the manager's order ends the search, even
        // if a later enemy has exactly the wanted id.
        if (parameter && parameter->EnemyUnitModel &&
            CheckVariableMonster(parameter->EnemyUnitModel->MotionId, MotionId)) {
            reserve.EnemyId = parameter->EnemyId();
            break;
        }
    }
    return reserve;
}

Routine EnterVariableMonsterFixTransformEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    // The enemy is picked at load time and its id goes into the reservation; later phases find the
    // member by MonsterId and UniqueMonster and do not search the field again.
    const ReserveCharacterParam reserve = CreateReserveMonster();
    if (const Ptr<EpisodeCharacterSet> cast = CastOf(resource))
        // The enemy it was matched to may have gone by the time the cast is built: then it is left out quietly.
        cast->ReserveCreateMonsterIfDontReserve(false, reserve.MonsterId, reserve.ModelId, reserve.MotionId,
                                                reserve.SequenceId, reserve.UniqueMonster, reserve.EnemyId, true, true);
    return {};
}

Routine EnterVariableMonsterFixTransformEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    if (const Handle<Character> member = EpisodeCastMember(parameter->Resource(), MonsterId, true, UniqueMonster))
        for (const Handle<SkinnedMeshRenderer>& mesh :
             member->GetSceneObject()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            // The old flag has to be saved before the next line overwrites it, otherwise the exit
            // would have nothing but true to give back.
            m_UpdateWhenScreenFlags.emplace_back(mesh, mesh->updateWhenOffscreen);
            mesh->updateWhenOffscreen = true;
        }
    const Handle<Character> member =
        ShowFieldMonster(parameter->Resource(), MonsterId, UniqueMonster, IsInvalidPhysical, MotionType);
    if (!member)
        return {};
    // A live enemy may be faded or hidden by its renderer when the episode takes it over.
    // Activating its scene object is a separate matter, so both are reset here.
    if (const Ptr<CharacterRenderer>& renderer = member->GetCharacterRenderer()) {
        renderer->ResetTransparency();
        renderer->SetVisible(true);
    }
    return {};
}

// Leaves the mesh flags alone, so the saved list still holds the values from before DoExecute.
void EnterVariableMonsterFixTransformEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<Character> member = EpisodeCastMember(resource, MonsterId, true, UniqueMonster);
    if (!member)
        return;
    member->GetSceneObject()->SetActive(true);
    if (const Ptr<CharacterRenderer>& renderer = member->GetCharacterRenderer())
        renderer->ResetTransparency();
}

Routine EnterVariableMonsterFixTransformEpisodeCommand::DoExit(Ptr<ExitParameter> parameter) {
    // The saved handles are used directly, so the flags go back even if the member is no longer in
    // the cast. A mesh destroyed in the meantime is skipped, and one that was already updated off
    // screen stays so.
    for (const auto& [mesh, update] : m_UpdateWhenScreenFlags)
        if (mesh)
            mesh->updateWhenOffscreen = update;
    ReleaseFieldMonster(parameter->Resource(), MonsterId, UniqueMonster, IsInvalidPhysical);
    return {};
}

// Props.

Routine EnterPropPresetEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    // The path is set before the resource is tested because Process uses it, together with
    // UniquePropId, as the key to find the prop.
    m_AssetPath = AssetPath::Episode_Prop_Model::NameData(PropId);
    if (!resource)
        co_return;
    // The callback and the wait each hold a share of this flag, so it stays valid for a late
    // callback even if the routine has been dropped by then.
    const auto loaded = std::make_shared<bool>(false);
    resource->LoadSceneObject(m_AssetPath, UniquePropId, [loaded] { *loaded = true; }, true);
    co_await WaitUntil([loaded] { return *loaded; });
    // Registration waits until the load has called back, and uses the same path and id as the
    // load, which is also what Process asks for.
    resource->RegisterProp(m_AssetPath, UniquePropId);
}

void EnterPropPresetEpisodeCommand::Process(const ExecuteParameter& parameter) const {
    const Ptr<EpisodeResource>& resource = parameter.Resource();
    // Two things can be absent, the registered entry and the scene object inside it; in either
    // case nothing is placed.
    const Ptr<EpisodeProp> prop = resource ? resource->GetProp(m_AssetPath, UniquePropId) : nullptr;
    if (!prop || !prop->Prop())
        return;
    const Handle<Transform> pose = prop->Prop()->GetTransform();
    pose->SetPosition(Position);
    pose->SetRotation(Quaternion::Euler(0, Rotation, 0));
    pose->SetLocalScale({Scale, Scale, Scale});
    // The flag is an opt-out: unless it is set, skinned meshes under the prop keep updating off
    // screen as those of the cast do.
    if (!IsInvalidBoundsExpand)
        KeepMeshesUpdatedOffScreen(prop->Prop());
    // Shown last, after place, rotation and scale are set, so a hidden prop never appears in its
    // unplaced state.
    prop->Prop()->SetActive(true);
}

// The player's character.

Routine EnterPlayableAvaterEpisodeCommand::DoEnter(Ptr<EnterParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    // A cast implies a resource, since CastOf gives null without one, so the resource is used
    // below without another test.
    if (const Ptr<EpisodeCharacterSet> cast = CastOf(resource)) {
        cast->AddDisplayListPlayableCharacter(CharaId, UniqueId);
        // The character may not be there yet; it is then still on the display list and just not
        // activated here.
        if (const Handle<Character> member = resource->GetCharacter(CharaId, false, UniqueId))
            member->GetSceneObject()->SetActive(true);
    }
    return {};
}

void EnterPlayableAvaterEpisodeCommand::Process(const ExecuteParameter& parameter) const {
    const Ptr<EpisodeResource>& resource = parameter.Resource();
    // The flag is inverted: true hides the character, while false activates it again, which
    // changes nothing if it is still showing since DoEnter.
    if (const Handle<Character> member = EpisodeCastMember(resource, CharaId, false, UniqueId))
        member->GetSceneObject()->SetActive(!ExecuteDeactivation);
}

} // namespace Velk
