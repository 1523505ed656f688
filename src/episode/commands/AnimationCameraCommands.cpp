/*
 * Plays authored camera clips and shakes the camera for an episode script. The two clip commands
 * work in phases that share member state: loading builds the clip's path and, where no cast member
 * carries the clip, an empty target object; execution fetches the clip by that stored path and
 * waits for its end; exit destroys the target. Loading must therefore come before execution. The
 * shake commands hold no such state and go straight to the camera manager. Without a camera
 * manager, clips and shakes are passed over instead of failing.
 */
#include "episode/commands/AnimationCameraCommands.h"

#include "actors/character/Character.h"
#include "assets/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeManager.h"
#include "episode/EpisodeResource.h"
#include "episode/commands/AnimationCameraEpisodePreLoadParam.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(AnimationCameraEpisodeCommand) {
    VELK_FIELDS(CharaId, MonsterId, UniqueMonster, Motion, ClipId, IsImmediateExecute, OriginPosition,
                EpisodeUniqueClipId, Rotation);
}
VELK_REGISTER(AnimationCameraFieldEpisodeCommand) {
    VELK_FIELDS(FieldName, ClipId, IsImmediateExecute);
}
VELK_REGISTER(ShakeCameraEpisodeCommand) {
    VELK_FIELDS(Duration, Strength, Vibrato, Randomness, IsImmediateExecute);
}
VELK_REGISTER(StopShakeCameraEpisodeCommand) {}

namespace {

/// An empty object under the episode manager, where a free camera clip plays.
Handle<SceneObject> MakeTarget(const char* name) {
    const Handle<SceneObject> target = SceneObject::Create(name);
    if (EpisodeManager::IsValid())
        target->GetTransform()->SetParent(EpisodeManager::I()->GetTransform());
    return target;
}

/// Plays the clip on the target and waits for its end; a missing clip ends at once with a warning.
Routine PlayCameraClip(Ptr<AnimationClip> clip, Handle<Transform> target, std::string name) {
    if (!clip) {
        EngineLog::Warning("The camera clip " + name + " is not loaded");
        co_return;
    }
    if (!CameraManager::IsValid())
        co_return;
    // The flag is shared because the callback and this routine both need it: the callback keeps
    // its own reference, so setting it stays valid even if this routine is gone by then.
    const auto done = std::make_shared<bool>(false);
    CameraManager::I()->ChangeAnimationCamera(clip, target, [done] { *done = true; }, -1, nullptr, false);
    co_await WaitUntil([done] { return *done; });
}

} // namespace

// Only -1 marks an id as unused; 0 is a real id and also the default of both fields. A monster
// clip thus needs CharaId set to -1: CharaId 0 with MonsterId 5 still gives Character, while -1
// and 5 give Monster. The free kinds need both ids at -1.
AnimationCameraEpisodeCommand::Type AnimationCameraEpisodeCommand::ChooseType() const {
    if (CharaId != NOT_USE)
        return Type::Character;
    if (MonsterId != NOT_USE)
        return Type::Monster;
    return EpisodeUniqueClipId.empty() ? Type::NonTarget : Type::EpisodeUnique;
}

std::string AnimationCameraEpisodeCommand::ClipName(Type type) const {
    switch (type) {
    case Type::Character:
        return Format(EpisodeResource::ANIMATION_CAMERA_HUMAN_FORMAT, CharaId, Motion);
    case Type::Monster:
        return Format(EpisodeResource::ANIMATION_CAMERA_MONSTER_FORMAT, MonsterId, Motion);
    case Type::EpisodeUnique:
        return EpisodeUniqueClipId;
    default:
        return Format(EpisodeResource::ANIMATION_CAMERA_NONTARGET_FORMAT, Motion);
    }
}

// Keeps the first value that offers a suffix and ignores later ones. It has to run before DoLoad,
// which reads the suffix while building the path; without a match the plain clip name is used.
void AnimationCameraEpisodeCommand::PreLoadProcess(const std::vector<Ptr<Object>>& preloadValues) {
    for (const Ptr<Object>& value : preloadValues)
        if (value.As<IAnimationCameraCommandOverrideParam>()) {
            m_Param = value;
            return;
        }
}

std::vector<AssetPath::AssetPathData> AnimationCameraEpisodeCommand::GetPathData() const {
    return {AssetPath::Camera::NameData(ClipName(ChooseType()))};
}

Routine AnimationCameraEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    // The kind is stored so that DoExecute picks its target by the same choice that named the
    // clip.
    m_Type = ChooseType();
    std::string name = ClipName(m_Type);
    if (m_Type == Type::NonTarget || m_Type == Type::EpisodeUnique) {
        m_NonTargetObj = MakeTarget("AnimationCameraTarget");
        m_NonTargetObj->GetTransform()->SetPosition(OriginPosition);
        // Only an episode's own clip uses Rotation; a NonTarget clip gets the position alone.
        if (m_Type == Type::EpisodeUnique)
            m_NonTargetObj->GetTransform()->SetRotation(Quaternion::Euler(Rotation));
    }
    // The suffix goes on the finished name, so a parameter of grade 5 and size 3 turns a name N
    // into N_2_3. The stored path then differs from the one GetPathData reports.
    if (const auto suffix = m_Param.As<IAnimationCameraCommandOverrideParam>())
        name += suffix->OverrideSuffix();
    m_AssetPath = AssetPath::Camera::NameData(name);
    // The target and path are already set here, so without a resource only the clip is missing,
    // and DoExecute then ends at once with a warning.
    if (!resource)
        co_return;
    const auto loaded = std::make_shared<bool>(false);
    resource->LoadAnimationClip(m_AssetPath, [loaded] { *loaded = true; });
    co_await WaitUntil([loaded] { return *loaded; });
}

Routine AnimationCameraEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Ptr<AnimationClip> clip = resource ? resource->GetAnimationClip(m_AssetPath) : nullptr;
    Handle<Transform> target;
    // Cast members are looked up at execution, not at load, and the clip plays relative to their
    // transform. A member that is not found leaves the target null, and the clip is still handed
    // on.
    if (m_Type == Type::Character || m_Type == Type::Monster) {
        const Handle<Character> member = !resource ? nullptr
                                         : m_Type == Type::Character
                                             ? resource->GetCharacter(CharaId, false, 0)
                                             : resource->GetCharacter(MonsterId, true, UniqueMonster);
        target = member ? member->GetTransform() : nullptr;
    } else if (m_NonTargetObj) {
        target = m_NonTargetObj->GetTransform();
    }
    co_await PlayCameraClip(clip, target, m_AssetPath.AssetName);
}

Routine AnimationCameraEpisodeCommand::DoExit(Ptr<ExitParameter>) {
    // The exchange empties the handle as the object is destroyed, so a second exit finds nothing
    // to destroy.
    if (m_NonTargetObj)
        Destroy(std::exchange(m_NonTargetObj, nullptr));
    return {};
}

AssetPath::AssetPathData AnimationCameraFieldEpisodeCommand::CreateAssetPathData(const std::string& fieldName,
                                                                                 int32_t clipId) {
    return AssetPath::Camera::NameData(Format(EpisodeResource::ANIMATION_CAMERA_FIELD_FORMAT, fieldName, clipId));
}

Routine AnimationCameraFieldEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    // The target gets no position or rotation of its own here, unlike the free clips above.
    m_NonTargetObj = MakeTarget("AnimationCameraFieldTarget");
    m_PathData = CreateAssetPathData(FieldName, ClipId);
    if (!resource)
        co_return;
    const auto loaded = std::make_shared<bool>(false);
    resource->LoadAnimationClip(m_PathData, [loaded] { *loaded = true; });
    co_await WaitUntil([loaded] { return *loaded; });
}

Routine AnimationCameraFieldEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    co_await PlayCameraClip(resource ? resource->GetAnimationClip(m_PathData) : nullptr,
                            m_NonTargetObj ? m_NonTargetObj->GetTransform() : nullptr, m_PathData.AssetName);
}

// Starts the clip with an empty callback, since a skip has nothing to wait for. A missing clip is
// passed over without the warning that normal execution gives.
void AnimationCameraFieldEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Ptr<AnimationClip> clip = resource ? resource->GetAnimationClip(m_PathData) : nullptr;
    if (clip && CameraManager::IsValid())
        CameraManager::I()->ChangeAnimationCamera(clip, m_NonTargetObj ? m_NonTargetObj->GetTransform() : nullptr, {},
                                                  0, nullptr, false);
}

Routine AnimationCameraFieldEpisodeCommand::DoExit(Ptr<ExitParameter>) {
    if (m_NonTargetObj)
        Destroy(std::exchange(m_NonTargetObj, nullptr));
    return {};
}

Routine ShakeCameraEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    if (CameraManager::IsValid())
        CameraManager::I()->Shake(Duration, Strength, Vibrato, Randomness);
    // The wait runs even when there is no camera manager, so the script keeps the same timing.
    co_await WaitSeconds(Duration);
}

Routine StopShakeCameraEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    if (CameraManager::IsValid())
        CameraManager::I()->ShakeStop();
    return {};
}

// A skip must stop the shake too, because skipping a shake command leaves its shake running.
void StopShakeCameraEpisodeCommand::DoComplete(Ptr<ExecuteParameter>) {
    if (CameraManager::IsValid())
        CameraManager::I()->ShakeStop();
}

} // namespace Velk
