/*
 * Runs the 3D stage behind the training and ability change screens: it loads the chosen monster,
 * stands it on the node of its mount type, and moves the camera, lens and floor material to suit.
 * One of the Setup overloads starts it, after which selections arrive in OnSelectMonster and step
 * changes in the two progress handlers. Loading is asynchronous, and m_MonsterLoading is the
 * shared sign of it: it is set while a load is pending and cleared by OnBuilt, and the start and
 * finish animations wait on it. Camera moves, lens shifts and the finish each run as a routine
 * whose handle is kept, so that a newer one can stop it.
 */
#include "outgame/units/trainingstage/SkillTrainingSceneController.h"

#include "actors/character/Character.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/SkillTrainingRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/post/PostEffect.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "ingame/map/MapSetting.h"
#include "ingame/map/MapSettingFadeParam.h"
#include "outgame/breeding/hatching/HatchingBirthAssetData.h"
#include "outgame/farm/FarmMonsterEmoteAnimationSet.h"
#include "outgame/units/training/SkillTraining.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/graphics/PostEffects.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sound/MountMonsterVoice.h"
#include "presentation/sound/SoundManager.h"

#include <algorithm>
#include <cctype>

namespace Velk {
namespace {

/// The blur of the stage behind a popup.
constexpr int BLUR_ITERATIONS = 2;
constexpr float BLUR_SAMPLING_DISTANCE = 1.5f;
constexpr float BLUR_POWER = 4;

/// 0 to 4 for Strike to RapidMagic; -1 for none.
int IndexOf(MountType mountType) {
    return static_cast<int>(mountType) - 1;
}

std::string LowerName(MountType mountType) {
    std::string name(EnumName(mountType));
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

Vector3 Lerp(const Vector3& from, const Vector3& to, float t) {
    return from + (to - from) * t;
}

} // namespace

VELK_REGISTER(SkillTrainingSceneController) {
    // The node lists and the depth offsets are indexed by mount type less one, so Strike comes
    // first at 0, while the floor materials are indexed by the element's own value. Reordering
    // either enum or list breaks the match.
    VELK_FIELDS(m_MonsterNodes, m_AnimationSet, m_ElementTypeMaterials, m_ElementRenderer, m_Camera, m_CameraNodes,
                m_CameraMoveDuration, m_CameraMoveCurve, m_DefaultLensShift, m_AutoSkillTrainingLensShift,
                m_AutoSkillTrainingCompleteLensShift, m_ChangeAbilityLensShift, m_ChangeAbilityCameraPositionZs,
                m_LensShiftDuration, m_LensShiftCurve, m_MapSetting);
}

void SkillTrainingSceneController::WhenCreated() {
    if (!m_Camera)
        return;
    // The camera's own field of view is read before SetCameraFocusPosition overwrites it, and
    // stays the reference for every later aspect ratio. The horizontal value is the vertical one
    // times the default aspect ratio, a proportional measure rather than an exact angle.
    m_DefaultVerticalFov = m_Camera->fieldOfView;
    m_DefaultHorizontalFov = m_Camera->fieldOfView * DefaultAspectRatio;
}

void SkillTrainingSceneController::WhenDestroyed() {
    // Just one of these two is set, or neither, depending on which Setup overload was used.
    if (m_Training)
        m_Training->MountMonsters()->OnSelect.Remove(this, &SkillTrainingSceneController::OnSelectMonster);
    if (m_ChangeAbility)
        m_ChangeAbility->MountMonsters()->OnSelect.Remove(this, &SkillTrainingSceneController::OnSelectMonster);
    if (m_MonsterLoading)
        m_MonsterLoading->Cancel();
    RestoreMapSetting();
}

// The camera is put straight at the selected monster's node and m_PrevMountType is set to match
// before OnSelectMonster runs, so FrameMonster later finds the same type and starts no camera move
// on opening.
void SkillTrainingSceneController::Setup(const Ptr<SkillTraining>& training,
                                         const Ptr<SkillTrainingProgress>& progress) {
    m_Training = training;
    m_Progress = progress;
    const Ptr<UserMountMonsterModel> selected = training->TrainUserMountMonster();
    const MountType mountType = selected ? selected->MountMonster()->MountType : MountType::None;
    PlaceCameraAt(mountType);
    SetCameraFocusPosition(m_DefaultLensShift);
    m_PrevMountType = mountType;
    training->MountMonsters()->OnSelect.Add(this, &SkillTrainingSceneController::OnSelectMonster);
    OnSelectMonster(selected);
    // OnSelectMonster changes the floor only once the monster is loaded, so the first floor is set
    // here at once. The later call for the same element then returns early.
    if (selected)
        ShowElement(MountMonsterBuildParam(*selected).Monster.ElementalType);
    progress->Subscribe({this, &SkillTrainingSceneController::OnChangeProgress});
    PushMapSetting();
}

void SkillTrainingSceneController::Setup(const Ptr<ChangeAbility>& changeAbility,
                                         const Ptr<ChangeAbilityProgress>& progress) {
    m_ChangeAbility = changeAbility;
    m_ChangeAbilityProgress = progress;
    changeAbility->MountMonsters()->OnSelect.Add(this, &SkillTrainingSceneController::OnSelectMonster);
    OnSelectMonster(changeAbility->TargetMountMonster());
    // With no monsters to choose from, the progress is not followed, so its steps move neither
    // lens nor camera.
    if (changeAbility->MountMonsters()->Count() > 0)
        progress->Subscribe({this, &SkillTrainingSceneController::OnChangeChangeAbilityProgress});
    SetCameraFocusPosition(m_DefaultLensShift);
    PushMapSetting();
}

// Shows a monster from master data, without a user's monster behind it. The returned future
// succeeds with true when loading ends, even if it ended in an error, so it tells that waiting is
// over and not that a monster is standing there.
Ptr<IFuture<bool>> SkillTrainingSceneController::Setup(const Ptr<MountMonsterModel>& mountMonster) {
    const auto shown = Make<Future<bool>>();
    PlaceCameraAt(mountMonster->MountType);
    // OnBuilt falls back to this type to pick the stand when there is no user monster, so it is
    // set before loading starts.
    m_PrevMountType = mountMonster->MountType;
    ShowMonster(MountMonsterBuildParam(*mountMonster), nullptr);
    if (m_MonsterLoading)
        m_MonsterLoading->AddCompleted(
            {this, [shown](const Handle<Character>&, const Error&) { shown->Success(true); }});
    else
        shown->Success(true);
    PushMapSetting();
    return shown;
}

void SkillTrainingSceneController::PushMapSetting() {
    // The handle doubles as a guard: while it is held a further call pushes nothing, so one pop in
    // RestoreMapSetting is enough.
    if (m_MapSetting && !m_PostProcessProfileHandle && GraphicsManager::IsValid())
        m_PostProcessProfileHandle = GraphicsManager::I()->PushOutGameMapSetting(m_MapSetting);
}

void SkillTrainingSceneController::RestoreMapSetting() {
    if (m_PostProcessProfileHandle && GraphicsManager::IsValid())
        GraphicsManager::I()->PopOutGameMapSetting(m_PostProcessProfileHandle);
    // Clearing the handle lets a later PushMapSetting push again and makes a second restore do
    // nothing.
    m_PostProcessProfileHandle = nullptr;
}

void SkillTrainingSceneController::EnableBlur() {
    // The blurred profile is built on first use and kept. It starts with clones of the map's own
    // effects, so the stage keeps its look under the blur and the map's shared profile is not
    // altered.
    if (!m_BlurProfile) {
        m_BlurProfile = Make<PostProcessProfile>();
        if (const Handle<MapSettingFadeParam> param = m_MapSetting ? m_MapSetting->DefaultParam() : nullptr)
            if (const Ptr<PostProcessProfile>& source = param->Profile())
                for (const Ptr<PostEffectSettings>& effect : source->settings)
                    m_BlurProfile->settings.push_back(Clone(effect));
        const Ptr<VelkBlur> blur = m_BlurProfile->AddSetting<VelkBlur>();
        blur->iterationCount = BLUR_ITERATIONS;
        blur->samplingDistance = BLUR_SAMPLING_DISTANCE;
        blur->power = BLUR_POWER;
    }
    // Without a pushed map setting there is no profile to replace, and the call has no visible
    // effect.
    if (m_PostProcessProfileHandle)
        m_PostProcessProfileHandle->UpdatePostProcessProfile(m_BlurProfile);
}

void SkillTrainingSceneController::DisableBlur() {
    const Handle<MapSettingFadeParam> param = m_MapSetting ? m_MapSetting->DefaultParam() : nullptr;
    // Puts back the map's default profile in place of the blurred one, or an empty profile if the
    // map has none.
    if (m_PostProcessProfileHandle)
        m_PostProcessProfileHandle->UpdatePostProcessProfile(param && param->Profile() ? param->Profile()
                                                                                       : Make<PostProcessProfile>());
}

// Screens at least as wide as the default keep the vertical field of view, and narrower ones widen
// it so that the sides are not cut off. With a default of 16:9 and a field of 30, a 4:3 screen
// gets 30 * 1.78 / 1.33 = 40 and a y factor of 1.33, so a y shift of 0.3 becomes a lens shift of
// 0.2. At 32:9 the field stays 30 and the x factor is 0.5, so an x shift of 0.4 becomes 0.1.
void SkillTrainingSceneController::SetCameraFocusPosition(Vector2 shift) {
    if (!m_Camera)
        return;
    const float aspect = m_Camera->Aspect();
    Vector2 factor{1, 1};
    if (aspect < DefaultAspectRatio) {
        m_Camera->fieldOfView = m_DefaultHorizontalFov / aspect;
        factor.y = DefaultAspectRatio / aspect;
    } else {
        m_Camera->fieldOfView = m_DefaultVerticalFov;
        factor.x = DefaultAspectRatio / aspect;
    }
    // A shift s, in views of a 16:9 screen, puts a point on the camera's axis at 0.5 - s * f / 2 of the viewport:
    // a lens shift of s * f / 2 whole views.
    m_Camera->lensShift = {shift.x * factor.x / 2, shift.y * factor.y / 2};
    // The shift is stored before scaling, so the next animation starts from a value that does not
    // depend on the screen's shape.
    m_CurrentLensShift = shift;
}

// Stops a shift still under way and starts the new one from wherever that one had got to, so the
// picture does not jump. The camera's depth is animated only if both depths are given.
void SkillTrainingSceneController::StartLensShift(Vector2 target, std::optional<float> startDepth,
                                                  std::optional<float> targetDepth) {
    m_LensShiftRoutine.Stop();
    m_LensShiftRoutine = Component::StartRoutine(LensShiftRoutine(target, startDepth, targetDepth));
}

Routine SkillTrainingSceneController::LensShiftRoutine(Vector2 target, std::optional<float> startDepth,
                                                       std::optional<float> targetDepth) {
    const Handle<Transform> camera = m_Camera ? m_Camera->GetTransform() : nullptr;
    // The position is taken once at the start, and x and y are written back from it on each frame.
    // Anything else that moves the camera during a shift with depths would be overwritten.
    const Vector3 position = camera ? camera->Position() : Vector3{};
    const Vector2 from = m_CurrentLensShift;
    const bool depths = startDepth && targetDepth;
    for (float elapsed = 0; elapsed < m_LensShiftDuration; elapsed += Clock::DeltaTime()) {
        // The curve is clamped to 0 to 1, so it cannot overshoot. At a value of 0.25, a depth
        // going from 10 to 6 stands at 9.
        const float c = std::clamp(m_LensShiftCurve.Evaluate(elapsed / m_LensShiftDuration), 0.0f, 1.0f);
        SetCameraFocusPosition(from + (target - from) * c);
        if (depths && camera)
            camera->SetPosition({position.x, position.y, *startDepth + (*targetDepth - *startDepth) * c});
        co_await NextFrame();
    }
    // The loop ends before a frame at the full duration, so the exact target is set here. With a
    // duration of 0 the loop is skipped and this is the whole shift.
    SetCameraFocusPosition(target);
    if (depths && camera)
        camera->SetPosition({position.x, position.y, *targetDepth});
    // The handle is cleared before the event, so a listener that starts another shift does not
    // have its new handle wiped.
    m_LensShiftRoutine = {};
    OnCompleteLensShift();
}

// Looks up the node for a mount type in either list. MountType::None gives index -1, and like a
// short list or an empty entry it logs a warning and returns null, which callers have to check.
Handle<Transform> SkillTrainingSceneController::NodeOf(const std::vector<Handle<Transform>>& nodes,
                                                       MountType mountType) const {
    const int index = IndexOf(mountType);
    if (index >= 0 && index < static_cast<int>(nodes.size()) && nodes[static_cast<std::size_t>(index)])
        return nodes[static_cast<std::size_t>(index)];
    VELK_LOG_WARNING(VelkLog::UI(), "The training stage has no node for mount type {0}", static_cast<int>(mountType));
    return nullptr;
}

void SkillTrainingSceneController::PlaceCameraAt(MountType mountType) {
    // With no mount type known, the camera takes the Strike node as its starting place.
    const Handle<Transform> node = NodeOf(m_CameraNodes, mountType == MountType::None ? MountType::Strike : mountType);
    if (node && m_Camera)
        m_Camera->GetTransform()->SetPositionAndRotation(node->Position(), node->Rotation());
}

void SkillTrainingSceneController::MoveCameraTo(MountType mountType) {
    const MountType from = m_PrevMountType == MountType::None ? MountType::Strike : m_PrevMountType;
    // During the ability selection the camera stands at its own depth, so a change of type is only
    // recorded below and no move starts.
    if (!m_IsChoiceAbilitySelection) {
        m_CameraMoveRoutine.Stop();
        const Handle<Transform> start = NodeOf(m_CameraNodes, from);
        const Handle<Transform> end = NodeOf(m_CameraNodes, mountType);
        if (start && end && m_Camera)
            m_CameraMoveRoutine = Component::StartRoutine(MoveCameraRoutine(start, end));
    }
    m_PrevMountType = mountType;
}

Routine SkillTrainingSceneController::MoveCameraRoutine(Handle<Transform> from, Handle<Transform> to) {
    const Handle<Transform> camera = m_Camera->GetTransform();
    // Both nodes are read on each frame rather than copied at the start. The move is over once the
    // elapsed time reaches the duration.
    for (float elapsed = 0; elapsed < m_CameraMoveDuration; elapsed += Clock::DeltaTime()) {
        const float c = std::clamp(m_CameraMoveCurve.Evaluate(elapsed / m_CameraMoveDuration), 0.0f, 1.0f);
        camera->SetPositionAndRotation(Lerp(from->Position(), to->Position(), c),
                                       Quaternion::Slerp(from->Rotation(), to->Rotation(), c));
        co_await NextFrame();
    }
    m_CameraMoveRoutine = {};
}

void SkillTrainingSceneController::ShowElement(ElementalType element) {
    // The element is remembered even if no material is found for it, so the warning is not
    // repeated while the element stays the same.
    if (m_PrevElementalType == element)
        return;
    m_PrevElementalType = element;
    if (!m_ElementRenderer)
        return;
    // A negative value would turn into a huge index here, so the one upper bound check covers both
    // ends.
    const auto index = static_cast<std::size_t>(element);
    if (index < m_ElementTypeMaterials.size() && m_ElementTypeMaterials[index])
        m_ElementRenderer->SetSharedMaterial(m_ElementTypeMaterials[index]);
    else
        VELK_LOG_WARNING(VelkLog::UI(), "The training stage has no floor for element {0}", static_cast<int>(element));
}

// Handles a selection from either screen. A null monster clears the stage, and choosing the one
// already shown or loading does nothing, because ids are compared and not pointers.
void SkillTrainingSceneController::OnSelectMonster(const Ptr<UserMountMonsterModel>& monster) {
    if (IgnoreOnSelectMonster)
        return;
    if (!monster) {
        RemoveMonster();
        return;
    }
    if (m_CurrentUserMountMonster && std::string_view(m_CurrentUserMountMonster->UserMountMonsterId) ==
                                         std::string_view(monster->UserMountMonsterId))
        return;
    const MountMonsterBuildParam param(*monster);
    ShowMonster(param, monster);
    // The type and element are captured by value, as the framing may run after this method has
    // returned. Camera and floor wait for the load so that they change together with the monster.
    const Action<> frame(this, [this, mountType = param.MountType, element = param.Monster.ElementalType] {
        FrameMonster(mountType, element);
    });
    // No pending load means there is nothing to wait for, so the stage is framed at once.
    if (!m_MonsterLoading) {
        frame.Invoke();
        return;
    }
    // A load given up for another selection leaves the stage to that one.
    m_MonsterLoading->AddCompleted({this, [loading = m_MonsterLoading, frame](const Handle<Character>&, const Error&) {
                                        // The captured load is asked and not the member, which by
                                        // now may be null or belong to a newer selection.
                                        if (!loading->Canceled())
                                            frame.Invoke();
                                    }});
}

void SkillTrainingSceneController::FrameMonster(MountType mountType, ElementalType element) {
    if (mountType != m_PrevMountType)
        MoveCameraTo(mountType);
    ShowElement(element);
}

// Starts loading a monster and records it as the current one at once, before it is visible. The
// former monster stays on the stage until OnBuilt replaces it, so there is no empty gap while
// loading.
void SkillTrainingSceneController::ShowMonster(const MountMonsterBuildParam& param,
                                               Ptr<UserMountMonsterModel> userMonster) {
    if (m_MonsterLoading)
        m_MonsterLoading->Cancel();
    m_CurrentUserMountMonster = std::move(userMonster);
    const Ptr<CharacterBuilder> builder = CharacterBuilder::FarmMountMonster(param);
    m_MonsterLoading = builder ? builder->Build(Handle<Component>(this)) : nullptr;
    if (m_MonsterLoading)
        m_MonsterLoading->AddCompleted(
            {this, [this, loading = m_MonsterLoading](const Handle<Character>&, const Error&) { OnBuilt(loading); }});
}

void SkillTrainingSceneController::OnBuilt(const Ptr<CharacterBuilder::Loading>& loading) {
    // A load that has been replaced or dropped no longer equals the member, so its late result
    // cannot displace the newer monster.
    if (loading != m_MonsterLoading)
        return;
    if (m_Monster)
        Destroy(m_Monster->GetSceneObject());
    m_Monster = nullptr;
    m_MonsterAnimationController = {};
    // Cleared on success and failure alike, since WaitForMonster loops until this is null. After a
    // failed load the old monster is already gone and the stage stays empty.
    m_MonsterLoading = nullptr;
    const Handle<Character> built = loading->IsSucceeded() ? loading->GetValue() : nullptr;
    if (!built)
        return;
    m_Monster = built;
    // The monster is only a figure on display here, so its character component and its collision
    // capsule are switched off.
    built->SetEnabled(false);
    if (const Handle<CharacterController> capsule = built->GetCharacterController())
        capsule->SetEnabled(false);
    const MountType mountType =
        m_CurrentUserMountMonster ? m_CurrentUserMountMonster->MountMonster()->MountType : m_PrevMountType;
    const Handle<Transform> transform = built->GetSceneObject()->GetTransform();
    if (const Handle<Transform> stand = NodeOf(m_MonsterNodes, mountType))
        transform->SetParent(stand, KeepPose::Local);
    transform->SetLocalPosition(Vector3{});
    transform->SetLocalRotation(Quaternion::Identity());
    // The model takes this object's layer in all its parts, so it is drawn with the rest of the
    // stage.
    SetLayerRecursively(transform, GetSceneObject()->Layer());
    // Activated only after it has been placed and layered, so it is not seen elsewhere first.
    built->GetSceneObject()->SetActive(true);
    if (built->GetSequencePlayer())
        m_MonsterAnimationController = built->GetSequencePlayer()->GetNonSequenceAnimationPlayer();
}

void SkillTrainingSceneController::RemoveMonster() {
    if (m_MonsterLoading)
        m_MonsterLoading->Cancel();
    // Setting this to null makes OnBuilt ignore the cancelled load if it still reports.
    m_MonsterLoading = nullptr;
    m_CurrentUserMountMonster = nullptr;
    if (m_Monster)
        Destroy(m_Monster->GetSceneObject());
    m_Monster = nullptr;
    m_MonsterAnimationController = {};
}

// Shifts the lens aside for the recommendation and back to the default for the monster selection
// or a finished recommendation. Other steps leave it as it is.
void SkillTrainingSceneController::OnChangeProgress(SkillTrainingProgress::State state) {
    using State = SkillTrainingProgress::State;
    if (state == State::MountMonsterSelection || state == State::CompleteRecommend)
        StartLensShift(m_DefaultLensShift);
    else if (state == State::Recommendation)
        StartLensShift(m_AutoSkillTrainingLensShift);
}

// Gives the camera's world depth for the ability selection, as this object's z plus the offset of
// the mount type. With z at 2 and an offset of -1.5 the result is 0.5, and a type outside the list
// gets an offset of 0.
float SkillTrainingSceneController::ChangeAbilityDepth(MountType mountType) const {
    const int index = IndexOf(mountType);
    const float offset = index >= 0 && index < static_cast<int>(m_ChangeAbilityCameraPositionZs.size())
                             ? m_ChangeAbilityCameraPositionZs[static_cast<std::size_t>(index)]
                             : 0.0f;
    return GetTransform()->Position().z + offset;
}

void SkillTrainingSceneController::OnChangeChangeAbilityProgress(ChangeAbilityProgress::State state) {
    using State = ChangeAbilityProgress::State;
    const MountType mountType = m_PrevMountType == MountType::None ? MountType::Strike : m_PrevMountType;
    const Handle<Transform> node = NodeOf(m_CameraNodes, mountType);
    const float pointDepth = node ? node->Position().z : 0.0f;
    switch (state) {
    case State::MountMonsterSelection:
        // The transition back has already started the return shift and set this flag, so arriving
        // at the selection does not start it over.
        if (!m_IsChangeAbilityCameraDefault)
            StartLensShift(m_DefaultLensShift);
        m_IsChangeAbilityCameraDefault = true;
        break;
    case State::ToChoiceAbilitySelectionTransition:
        // A camera move and a shift with depths both write the camera's position. The move is
        // therefore cut short and the camera put at its goal, so the shift starts from the right x
        // and y.
        if (m_CameraMoveRoutine.IsRunning()) {
            m_CameraMoveRoutine.Stop();
            m_CameraMoveRoutine = {};
            PlaceCameraAt(mountType);
        }
        m_IsChoiceAbilitySelection = true;
        StartLensShift(m_ChangeAbilityLensShift, pointDepth, ChangeAbilityDepth(mountType));
        m_IsChangeAbilityCameraDefault = false;
        break;
    case State::ToMountMonsterSelectionTransition:
        m_IsChoiceAbilitySelection = false;
        // Runs the depth the other way, from the ability selection back to the camera node.
        StartLensShift(m_DefaultLensShift, ChangeAbilityDepth(mountType), pointDepth);
        m_IsChangeAbilityCameraDefault = true;
        break;
    case State::Complete:
        m_FinishRoutine = PlayFinishMonsterAnimation(m_ChangeAbility->TargetMountMonster());
        break;
    default:
        break;
    }
}

RoutineHandle SkillTrainingSceneController::PlayFinishMonsterAnimation(
    const Ptr<UserMountMonsterModel>& userMountMonster) {
    m_FinishRoutine.Stop();
    m_FinishRoutine = Component::StartRoutine(FinishRoutine(userMountMonster));
    return m_FinishRoutine;
}

// Ends the finish early: the routine stops, the monster goes back to its default animation and the
// effect is cleared at once rather than left to fade.
void SkillTrainingSceneController::SkipFinishMonsterAnimation() {
    m_FinishRoutine.Stop();
    m_FinishRoutine = {};
    if (m_MonsterAnimationController.IsValid())
        m_MonsterAnimationController.PlayDefault();
    if (m_FinishMonsterEffectHandle)
        m_FinishMonsterEffectHandle->Stop(/*clear=*/true);
    m_FinishMonsterEffectHandle = nullptr;
}

// Makes sure that the given monster is on the stage, loading it if another one is current, and
// returns when no load is pending. It can return without a monster if loading failed, so later
// steps check the animation controller.
Routine SkillTrainingSceneController::WaitForMonster(Ptr<UserMountMonsterModel> userMountMonster) {
    const bool shown = m_CurrentUserMountMonster && std::string_view(m_CurrentUserMountMonster->UserMountMonsterId) ==
                                                        std::string_view(userMountMonster->UserMountMonsterId);
    if (!shown)
        ShowMonster(MountMonsterBuildParam(*userMountMonster), userMountMonster);
    while (m_MonsterLoading)
        co_await NextFrame();
}

// Returns 0 when the master has no monster record, and callers take 0 as no voice to play.
int32_t SkillTrainingSceneController::VoiceIdOf(const MountMonsterModel& master) const {
    const Ptr<MonsterModel> monster = master.Monster();
    return monster ? MountMonsterVoiceExtensions::GetVoiceId(MountMonsterVoice::Type::Fun, monster->VoiceCategory) : 0;
}

// Gets the voice ready before the animation starts, so that its delay is counted from the motion
// and not stretched by loading.
Routine SkillTrainingSceneController::LoadVoice(Ptr<MountMonsterModel> master) {
    if (!m_VoiceTiming && ResourceManager::IsValid()) {
        const auto timing = ResourceManager::I()->Load<HatchingBirthVoiceTimingData>(
            AssetPath::FarmTrainingStart::NameData(Format(NAME_VOICE_ASSET, LowerName(master->MountType))), true);
        co_await timing;
        m_VoiceTiming = timing->IsSucceeded() ? timing->GetValue() : nullptr;
        if (!m_VoiceTiming)
            VELK_LOG_WARNING(VelkLog::UI(), "The training stage has no voice timing for {0}",
                             LowerName(master->MountType));
    }
    if (const int32_t voice = VoiceIdOf(*master); voice != 0 && SoundManager::IsValid())
        co_await SoundManager::I()->PreloadSoundData(SoundDef::TYPE::SE, voice, /*isInternal=*/false);
}

void SkillTrainingSceneController::PlayJoinMotion(MountType mountType) {
    const Ptr<AnimationClip> clip = m_AnimationSet ? m_AnimationSet->GetMonsterJoinMotion(mountType) : nullptr;
    // The controller is invalid when no monster was built or it has no sequence player, and then
    // the motion is left out.
    if (clip && m_MonsterAnimationController.IsValid())
        m_MonsterAnimationController.PlayImmediate(clip);
}

Routine SkillTrainingSceneController::PlayVoiceAfter(float delay, int32_t voiceId) {
    co_await WaitRealSeconds(delay);
    SoundManager::PlaySEforUX(voiceId, 1, 1, false);
}

// Everything is loaded first and only then is OnPlayFinishAnimation raised, so listeners start in
// step with the effect, motion and voice. Each of those three may be missing without stopping the
// others.
Routine SkillTrainingSceneController::FinishRoutine(Ptr<UserMountMonsterModel> userMountMonster) {
    if (!userMountMonster)
        co_return;
    co_await WaitForMonster(userMountMonster);
    const Ptr<MountMonsterModel> master = userMountMonster->MountMonster();
    co_await LoadVoice(master);
    m_EffectHash = EffectManager::NameToHash(EFFECT_NAME);
    if (EffectManager::IsValid())
        co_await EffectManager::I()->LoadEffect(
            EFFECT_NAME, {this, [this](const Ptr<EffectManager::EffectHolder>& held) { m_EffectHolder = held; }});
    OnPlayFinishAnimation();
    if (const Handle<Transform> stand = NodeOf(m_MonsterNodes, master->MountType);
        stand && EffectManager::IsValid() && EffectManager::I()->IsPlayableEffect(m_EffectHash)) {
        m_FinishMonsterEffectHandle =
            EffectManager::I()->Play(m_EffectHash, stand->Position(), stand->Rotation(), stand->LossyScale());
        if (m_FinishMonsterEffectHandle)
            SetLayerRecursively(m_FinishMonsterEffectHandle->GetTransform(), GetSceneObject()->Layer());
    } else {
        VELK_LOG_WARNING(VelkLog::UI(), "The training stage plays its finish without the effect {0}", EFFECT_NAME);
    }
    PlayJoinMotion(master->MountType);
    const int32_t voice = VoiceIdOf(*master);
    if (voice != 0 && m_VoiceTiming) {
        const Ptr<MonsterModel> monster = master->Monster();
        // The voice waits in a routine of its own, so its delay does not add to the length of the
        // finish.
        Component::StartRoutine(PlayVoiceAfter(m_VoiceTiming->Get(monster->VoiceCategory), voice));
    }
    const Ptr<AnimationClip> clip = m_AnimationSet ? m_AnimationSet->GetMonsterJoinMotion(master->MountType) : nullptr;
    // Keeps the finish running for as long as the join motion, so whoever waits on the returned
    // handle continues after it. Without a clip the wait is 0 seconds.
    co_await WaitSeconds(clip ? clip->Length() : 0.0f);
    m_FinishMonsterEffectHandle = nullptr;
    m_FinishRoutine = {};
}

RoutineHandle SkillTrainingSceneController::PlayStartMonsterAnimation(const Ptr<UserSkillTrainingModel>& training) {
    return Component::StartRoutine(StartRoutine(training));
}

// The opening counterpart of FinishRoutine: the same loading, motion and voice but no effect. It
// ends once the motion has been started and does not wait for the clip.
Routine SkillTrainingSceneController::StartRoutine(Ptr<UserSkillTrainingModel> training) {
    const Ptr<UserMountMonsterModel> monster = training ? training->UserMountMonster() : nullptr;
    if (!monster)
        co_return;
    co_await WaitForMonster(monster);
    const Ptr<MountMonsterModel> master = monster->MountMonster();
    co_await LoadVoice(master);
    OnPlayStartAnimation();
    PlayJoinMotion(master->MountType);
    if (const int32_t voice = VoiceIdOf(*master); voice != 0 && m_VoiceTiming)
        Component::StartRoutine(PlayVoiceAfter(m_VoiceTiming->Get(master->Monster()->VoiceCategory), voice));
}

} // namespace Velk
