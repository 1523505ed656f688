/*
 * Holds one instance of each camera behaviour, runs the current one in AfterFrameStep and then
 * publishes the character fade to the shaders. Manager and behaviours share one CameraParameter,
 * into which the setters write targets, lock-on, view requests and settings. Switches go through
 * ChangeBehaviour, which exits the old behaviour before entering the new one. Follow settings sit
 * in a list from which priority picks the current one, and a setting tied to the lock-on target
 * can be forced over it. Init creates the parameter and the behaviours, so it has to run before
 * the switches and setters.
 */
#include "presentation/camera/CameraManager.h"

#include "actors/character/Character.h"
#include "app/systemui/UIManager.h"
#include "data/tuning/ClientConfig.h"
#include "engine/physics/Physics.h"
#include "engine/render/Shader.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "ingame/LayerDefine.h"
#include "outgame/settings/IngameSaveData.h"
#include "presentation/camera/AnimationCamera.h"
#include "presentation/camera/CameraSettings.h"
#include "presentation/camera/CameraShaker.h"
#include "presentation/camera/FollowCamera.h"
#include "presentation/camera/FollowCameraTarget.h"
#include "presentation/camera/RailCamera.h"
#include "presentation/camera/TownCamera.h"

namespace Velk {

VELK_REGISTER(CameraManager) {
    VELK_FIELDS(m_MainCamera, m_CommonParameterSetting, m_FollowCommonParameterSetting, m_DefaultFollowParameterSetting,
                m_FarmFollowParameterSetting, m_HomeFollowParameterSetting);
}

namespace {

// Degrees for a saved height that is none of Low, Middle and High.
constexpr float UNKNOWN_HEIGHT_DEGREES = 5;
/// The character shader's (start, 1 / length) of its fade near the main camera; a zero length fades nothing.
const PropertyId& CharacterCameraFade() {
    static const PropertyId name{"_CharacterCameraFade"};
    return name;
}

float HeightDegrees(IngameSaveData::Setting height) {
    switch (height) {
    case IngameSaveData::Setting::Low:
        return ClientConfig::GetCameraSettingHeightLow();
    case IngameSaveData::Setting::Middle:
        return ClientConfig::GetCameraSettingHeightMiddle();
    case IngameSaveData::Setting::High:
        return ClientConfig::GetCameraSettingHeightHigh();
    }
    return UNKNOWN_HEIGHT_DEGREES;
}

} // namespace

CameraParameter::CameraParameter(Ptr<CameraCommonParameterSetting> common,
                                 Ptr<FollowCameraCommonParameterSetting> followCommon)
    : FollowCommonSetting(std::move(followCommon)), CommonSetting(std::move(common)) {
    // Attacks start out on the short attack curves. Without the follow asset the three curves keep
    // their default state.
    if (FollowCommonSetting) {
        MoveRotRangeCurve = FollowCommonSetting->MoveRotRangeCurve;
        AttackRotRangeCurve = FollowCommonSetting->ShortAttackRotRangeCurve;
        AttackRotRangeCurveForGamePad = FollowCommonSetting->ShortAttackRotRangeCurveForGamePad;
    }
}

// Without a target the bare offset is returned, as if the target stood at the world origin. A
// target at (3, 0, 2) with an offset of (0, 1.5, 0) gives (3, 1.5, 2).
Vector3 CameraParameter::TargetTopPosition() const {
    const Ptr<FollowCameraParameterSetting>& setting = FollowSetting();
    const Vector3 offset = setting ? setting->DefaultPlayerTopOffset : Vector3::Zero();
    return cameraTransform.target ? cameraTransform.target->Position() + offset : offset;
}

Vector3 CameraParameter::TargetFocusPosition() const {
    const Ptr<FollowCameraParameterSetting>& setting = FollowSetting();
    return TargetTopPosition() + (setting ? setting->DefaultFocusOffsetFromTop : Vector3::Zero());
}

// Looks the camera up on first use and keeps it; the lookup is repeated as long as the handle is
// empty.
Handle<Camera> CameraManager::MainCamera() const {
    if (!m_MainCamera)
        m_MainCamera = Camera::Main();
    return m_MainCamera;
}

// The previous camera loses its main flag before the new one gets it, so the two are not both
// flagged. Passing null leaves the handle empty, and the next MainCamera call looks one up again.
void CameraManager::SetMainCamera(const Handle<Camera>& camera) {
    if (m_MainCamera && m_MainCamera != camera)
        m_MainCamera->isMain = false;
    m_MainCamera = camera;
    if (camera)
        camera->isMain = true;
}

void CameraManager::SetMainCamereEnabled(bool enabled) {
    if (const Handle<Camera> camera = MainCamera())
        camera->SetEnabled(enabled);
}

void CameraManager::Init() {
    // Only the main camera's collider meets the camera volumes.
    for (int layer = 0; layer < SceneObject::LAYER_COUNT; ++layer)
        if (layer != LayerDefine::Camera)
            Physics::SetLayersCollide(CameraCollision::CAMERA_VOLUME_LAYER, layer, false);
    // A manager without its assets works on the assets' defaults.
    if (!m_CommonParameterSetting)
        m_CommonParameterSetting = Make<CameraCommonParameterSetting>();
    if (!m_FollowCommonParameterSetting)
        m_FollowCommonParameterSetting = Make<FollowCameraCommonParameterSetting>();
    m_Parameter = Make<CameraParameter>(m_CommonParameterSetting, m_FollowCommonParameterSetting);
    // The player's options are written into this setting, so it is a clone and the asset keeps its
    // own values.
    m_DefaultFollowParameterSettingInstance =
        m_DefaultFollowParameterSetting ? Clone(m_DefaultFollowParameterSetting) : Make<FollowCameraParameterSetting>();
    SetOptionCameraParameterSetting(*m_DefaultFollowParameterSettingInstance);
    // Adding the setting makes it current when no other is in effect. UpdateDefaultCameraTransform
    // below reads the setting in effect, so it has to come after this.
    AddParameterSetting(m_DefaultFollowParameterSettingInstance);
    m_Parameter->gamePadCameraSpeedSetting = IngameSaveData::GamePadCameraSpeedSetting();
    UpdateDefaultCameraTransform();
    // Must be set before the behaviours are made: each constructor takes its starting position,
    // rotation and field of view from this camera.
    m_Parameter->camera = MainCamera();
    m_Parameter->transform = m_Parameter->camera ? m_Parameter->camera->GetTransform() : nullptr;

    const auto parameter = m_Parameter;
    // The order has to match CameraBehaviourType, because Behaviour() uses the enum value as the
    // index: Animation = 4 is the fifth entry.
    m_Behaviours = {
        Make<FollowCamera>(parameter),
        Make<TownCamera>(parameter),
        Make<RailCamera>(parameter),
        Make<OperatingCamera>(parameter),
        Make<AnimationCamera>(parameter, GetTransform()),
        Make<FarmFollowCamera>(parameter),
    };
    if (const Handle<Camera>& camera = m_Parameter->camera) {
        m_Shaker = camera->GetComponent<CameraShaker>();
        if (!m_Shaker)
            m_Shaker = camera->GetSceneObject()->AddComponent<CameraShaker>();
    }
}

// Maps the saved distance option onto the configured range: with a minimum of 4 and a maximum of
// 10, an option of 0.25 gives 4 + 6 * 0.25 = 5.5. The clamp keeps a saved value outside 0 to 1
// within the range.
void CameraManager::SetOptionCameraParameterSetting(FollowCameraParameterSetting& setting) const {
    const float minimum = ClientConfig::GetCameraSettingDistanceMin();
    const float maximum = ClientConfig::GetCameraSettingDistanceMax();
    const float option = Math::Clamp01(IngameSaveData::CameraDistanceSetting());
    setting.DefaultDistance = minimum + (maximum - minimum) * option;
    setting.DefaultVerticalRot =
        Quaternion::AngleAxis(HeightDegrees(IngameSaveData::CameraHeightSetting()), Vector3::Left());
}

// Changes the shared instance in place, so the list and the current setting see the new values
// without being added again. The distance and rotation already recorded in the camera transform
// are left as they are.
void CameraManager::UpdateDefaultParameterSetting() {
    if (m_DefaultFollowParameterSettingInstance)
        SetOptionCameraParameterSetting(*m_DefaultFollowParameterSettingInstance);
}

// Copies the setting in effect into the shared camera transform. Without a setting, distance and
// rotation keep their values, while the offset is still reset.
void CameraManager::UpdateDefaultCameraTransform() {
    const Ptr<FollowCameraParameterSetting> setting = FollowSetting();
    CameraTransform& record = m_Parameter->cameraTransform;
    if (setting) {
        record.distance = setting->DefaultDistance;
        record.verticalRot = setting->VerticalRot();
    }
    record.offset = Vector3::Zero();
    if (m_FollowCommonParameterSetting)
        record.fov = m_FollowCommonParameterSetting->DefaultFOV;
}

// Reports the follow camera's own distance, also while another behaviour is current, and 0 when
// there is no follow camera, as after Clear.
float CameraManager::CurrentCameraDistance() const {
    const auto follow = Behaviour(CameraBehaviourType::Follow).As<FollowCamera>();
    return follow ? follow->CurrentTransform().distance : 0;
}

// The behaviour runs first, so the fade is read from its state after this step.
void CameraManager::AfterFrameStep() {
    RunCurrentBehaviour();
    WriteCharacterFade();
}

void CameraManager::RunCurrentBehaviour() {
    if (!m_CurrentBehaviour)
        return;
    // A missing target is filled in with the player character, also for the operating camera,
    // whose Enter clears it. The animation camera is exempt: without a target its clip is not
    // relative to anything, and a player put in here would shift the pose. With no player either,
    // the behaviour still runs.
    if (!m_Parameter->cameraTransform.target) {
        if (m_CurrentType == CameraBehaviourType::Animation) {
            m_CurrentBehaviour->Execute();
            return;
        }
        if (const Handle<Character> player = CurrentPlayerCharacter())
            m_Parameter->cameraTransform.target = player->GetTransform();
    }
    m_CurrentBehaviour->Execute();
}

void CameraManager::WhenDestroyed() {
    // The shader global is shared, so a manager that is not the live instance must leave it alone
    // when it is destroyed.
    if (I().Get() == this)
        Shader::Globals().SetVector(CharacterCameraFade(), Vector4::Zero());
    Singleton::WhenDestroyed();
}

void CameraManager::WriteCharacterFade() const {
    // The fade values are the distances from the camera at which a character starts to show and is whole.
    const Vector4 fade = GetCharacterFadeParam();
    // Values of 2 and 4 give a length of 2 and are sent as (2, 0.5), so a character at distance 3
    // is at (3 - 2) * 0.5 = half. Equal or reversed values send zero, which also avoids a division
    // by 0.
    const float length = fade.y - fade.x;
    Shader::Globals().SetVector(CharacterCameraFade(),
                                length > 0 ? Vector4{fade.x, 1 / length, 0, 0} : Vector4::Zero());
}

// Null for Num, and for any type while the list is empty, before Init or after Clear.
Ptr<CameraBehaviourBase> CameraManager::Behaviour(CameraBehaviourType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < m_Behaviours.size() ? m_Behaviours[index] : nullptr;
}

// The order matters. The old behaviour's Exit still sees the old parameters, `onSelected` then
// puts in the new ones, and Enter finds them in place. The blend is set up before Enter because
// Enter may itself switch on to another behaviour, as the animation camera does without a clip.
// Choosing the current type again still runs both Exit and Enter.
void CameraManager::ChangeBehaviour(CameraBehaviourType type, float duration, const Curve* curve,
                                    const std::function<void()>& onSelected) {
    if (m_Behaviours.empty())
        return;
    const Ptr<CameraBehaviourBase> previous = m_CurrentBehaviour;
    if (previous)
        previous->Exit();
    m_CurrentBehaviour = Behaviour(type);
    m_CurrentType = type;
    if (onSelected)
        onSelected();
    // A blend needs a positive duration and a behaviour to come from; callers pass -1 for a
    // straight cut.
    if (duration > 0 && previous)
        m_CurrentBehaviour->StartBlend(previous->Property(), duration, curve);
    else if (previous == m_CurrentBehaviour && m_CurrentBehaviour->IsOperated())
        // Placed again at once: what is set now shows, not where a blend of the last placement was heading.
        m_CurrentBehaviour->RemoveBlend();
    m_CurrentBehaviour->Enter();
}

void CameraManager::ChangeFollowCamera(float duration, const Curve* curve) {
    // Cleared before the switch, so an animation that is being left finds no end callbacks in its
    // Exit. The other switches away from an animation do the same.
    m_Parameter->onEndAnimation.Clear();
    ChangeBehaviour(CameraBehaviourType::Follow, duration, curve);
}

Ptr<AnimationCameraHandler> CameraManager::ChangeAnimationCamera(const Ptr<AnimationClip>& clip,
                                                                 const Handle<Transform>& target, const Action<>& onEnd,
                                                                 float duration, const Curve* curve, bool needHandler) {
    // Here the callbacks are replaced inside `onSelected`, after the previous behaviour's Exit, so
    // an animation that is being replaced still has its own callbacks while it exits. Capturing by
    // reference is fine because ChangeBehaviour calls the function before it returns.
    ChangeBehaviour(CameraBehaviourType::Animation, duration, curve, [&] {
        m_Parameter->onEndAnimation.Clear();
        m_Parameter->animClip = clip;
        m_Parameter->cameraTransform.target = target;
        m_Parameter->onEndAnimation.Add(onEnd);
    });
    if (!needHandler)
        return nullptr;
    // The animation camera falls back to the follow camera when it has no clip; the handler then holds nothing.
    const auto animation = Behaviour(CameraBehaviourType::Animation).Cast<AnimationCamera>();
    return Make<AnimationCameraHandler>(m_CurrentType == CameraBehaviourType::Animation ? animation : nullptr);
}

void CameraManager::ChangeFixedCamera(Vector3 position, Quaternion rotation, float fov, float duration,
                                      const Curve* curve, bool isImmediate) {
    // The pose is set after the switch and still becomes the blend's goal, because the blend
    // copies its destination on its first step, in the next Execute.
    const Ptr<CameraOperator> camera = ChangeOperatingCamera(duration, curve);
    camera->SetPosition(position);
    camera->SetRotation(rotation);
    camera->SetFov(fov);
    // Applying at once also removes the blend that was just started, so `duration` and `curve`
    // then have no effect.
    if (isImmediate)
        camera->ApplyImmediate();
}

Ptr<CameraOperator> CameraManager::ChangeOperatingCamera(float duration, const Curve* curve) {
    m_Parameter->onEndAnimation.Clear();
    ChangeBehaviour(CameraBehaviourType::Operating, duration, curve);
    return Make<CameraOperator>(Behaviour(CameraBehaviourType::Operating));
}

// Takes over the main camera's present pose and field of view, so control passes to the operator
// without a jump. ChangeOperatingCamera instead leaves the property as it was last set.
Ptr<CameraOperator> CameraManager::GetOperatingCamera() {
    m_Parameter->onEndAnimation.Clear();
    ChangeBehaviour(CameraBehaviourType::Operating, -1, nullptr);
    const auto camera = Make<CameraOperator>(Behaviour(CameraBehaviourType::Operating));
    if (const Handle<Camera> main = MainCamera()) {
        camera->SetPosition(main->GetTransform()->Position());
        camera->SetRotation(main->GetTransform()->Rotation());
        camera->SetFov(main->fieldOfView);
    }
    return camera;
}

void CameraManager::ChangeRailCamera(const Handle<CameraRailLinePath>& path) {
    m_Parameter->onEndAnimation.Clear();
    // Stored before the switch, so that the path is there when the rail camera enters.
    m_Parameter->railLinePath = path;
    ChangeBehaviour(CameraBehaviourType::Rail, -1, nullptr);
}

void CameraManager::ChangeTownCamera() {
    m_Parameter->onEndAnimation.Clear();
    ChangeBehaviour(CameraBehaviourType::Town, -1, nullptr);
}

void CameraManager::ChangeFarmFollowCamera(const Handle<Transform>& target, Vector3 localPosition,
                                           Vector3 localEulerAngles) {
    m_Parameter->onEndAnimation.Clear();
    // The target comes first because SetParam hangs the camera node under it. SetParam comes after
    // the switch because, if the farm camera was already current, its Exit destroys the node it
    // has.
    ChangeTarget(target);
    ChangeBehaviour(CameraBehaviourType::FarmFollow, -1, nullptr);
    if (const auto farm = Behaviour(CameraBehaviourType::FarmFollow).Cast<FarmFollowCamera>())
        farm->SetParam(localPosition, localEulerAngles);
}

void CameraManager::ChangeTarget(const Handle<Transform>& target) {
    m_Parameter->cameraTransform.target = target;
    // The character is cleared along with the change, so `targetCharacter` does not go on naming
    // someone other than the owner of `target`.
    m_Parameter->cameraTransform.targetCharacter = nullptr;
}

void CameraManager::ChangeTargetCharacter(const Handle<Character>& character) {
    CameraTransform& record = m_Parameter->cameraTransform;
    record.targetCharacter = nullptr;
    if (character) {
        record.target = character->GetTransform();
        record.targetCharacter = character;
    } else {
        record.target = nullptr;
    }
}

// A plain transform has no character, so `lockOnCharacter` is emptied. The lookup that follows
// brings in the setting registered for this transform, if there is one.
void CameraManager::ChangeLockOnTarget(const Handle<Transform>& target) {
    m_Parameter->lockOnTarget = target;
    m_Parameter->lockOnCharacter = nullptr;
    CheckLockonSetting(target);
}

void CameraManager::ChangeLockOnCharacter(const Handle<Character>& character) {
    if (!character) {
        ChangeLockOnTarget(nullptr);
        return;
    }
    m_Parameter->lockOnTarget = character->GetTransform();
    m_Parameter->lockOnCharacter = character;
    CheckLockonSetting(m_Parameter->lockOnTarget);
}

// Leaves a request in the shared parameter and moves nothing itself. LookDirection writes the same
// immediate flag, so the later of the two calls decides it.
void CameraManager::LookForward(bool immediate) {
    m_Parameter->isLookForwardRequest = true;
    m_Parameter->isLookImmediately = immediate;
}

void CameraManager::LookDirection(Vector3 direction, bool immediate) {
    m_Parameter->isLookDirectionRequest = true;
    m_Parameter->lookForwardRequestDirection = direction;
    m_Parameter->isLookImmediately = immediate;
}

void CameraManager::MoveImmediate() {
    m_Parameter->isMoveImmediately = true;
    // For other behaviours the call ends here, with just the flag set. The follow camera is
    // computed first and written second, since ReflectImmediate writes whatever the property
    // holds; it also drops a running blend and keeps the next Execute from writing.
    if (m_CurrentType != CameraBehaviourType::Follow || !m_CurrentBehaviour)
        return;
    m_CurrentBehaviour.Cast<FollowCamera>()->ForceExecute();
    m_CurrentBehaviour->ReflectImmediate();
}

void CameraManager::ReflectPropertyImmediate() {
    if (!m_CurrentBehaviour)
        return;
    // The camera stands where the blend was heading, not where it had got to.
    m_CurrentBehaviour->FinishBlend();
    // Has to come second: it drops the blend, and the destination values with it.
    m_CurrentBehaviour->ReflectImmediate();
}

// Direction and distance are overwritten even when `enable` is false.
void CameraManager::SetFreeCamera(bool enable, Vector2 direction, float distance) {
    m_Parameter->isFreeViewRequest = enable;
    m_Parameter->freeViewDirection = direction;
    m_Parameter->freeViewDistance = distance;
}

// Marks the input as coming from a game pad and passes the stick on as the direction, with a
// distance of 0.
void CameraManager::RequestMoveFreeCamera(Vector2 stick) {
    m_Parameter->isGamePadControl = true;
    SetFreeCamera(true, stick, 0);
}

void CameraManager::ForceChangeSmoothTimeLookAt(bool enable, float value) {
    m_Parameter->isForceChangeSmoothTimeLookAt = enable;
    m_Parameter->forceChangeSmoothTimeLookAtValue = value;
}

void CameraManager::ForceChangeSmoothRateH(bool enable, float value) {
    m_Parameter->isForceChangeSmoothRateH = enable;
    m_Parameter->forceChangeSmoothRateH = value;
}

Ptr<FollowCameraParameterSetting> CameraManager::FollowSetting() const {
    return m_Parameter ? m_Parameter->FollowSetting() : nullptr;
}

void CameraManager::AddParameterSetting(const Ptr<FollowCameraParameterSetting>& setting) {
    if (!setting)
        return;
    m_FollowParameterSettingList.push_back(setting);
    const Ptr<FollowCameraParameterSetting> inEffect = FollowSetting();
    // Among equal priorities the newest wins: with a priority of 5 in effect, another 5 takes
    // over, while a 4 just waits in the list until a removal makes room for it.
    if (!inEffect || setting->Priority >= inEffect->Priority)
        ChangeParameterSetting(setting);
}

void CameraManager::RemoveParameterSetting(const Ptr<FollowCameraParameterSetting>& setting) {
    const auto found = std::ranges::find(m_FollowParameterSettingList, setting);
    if (found == m_FollowParameterSettingList.end())
        return;
    m_FollowParameterSettingList.erase(found);
    // The successor is picked whenever the removed setting was the current one, also while a lock-on setting is
    // forced over it: otherwise the removed copy would govern again once the lock-on ends.
    if (setting != m_Parameter->m_CurrentFollowCameraParameterSetting)
        return;
    Ptr<FollowCameraParameterSetting> successor = m_DefaultFollowParameterSettingInstance;
    // The search starts from the default and walks in the order of adding, again letting the later
    // of two equals win. If a 5 is removed and the default 0 and two settings of 3 remain, the
    // second 3 is chosen. A setting below the default's priority is not.
    for (const Ptr<FollowCameraParameterSetting>& candidate : m_FollowParameterSettingList)
        if (!successor || candidate->Priority >= successor->Priority)
            successor = candidate;
    ChangeParameterSetting(successor);
}

// The default leaves the list too but stays current, and RemoveParameterSetting still falls back
// to it. The lock-on is dropped after the setting change, because that change can itself lock on
// to the player's enemy.
void CameraManager::ResetParamterSetting() {
    m_FollowParameterSettingList.clear();
    ChangeParameterSetting(m_DefaultFollowParameterSettingInstance);
    RefreshPlayerBattleMode();
    ChangeLockOnTarget(nullptr);
    ResetLockonCameraSetting();
}

// The caller has to keep the returned setting to remove it later, since RemoveParameterSetting
// looks for this same object, not for the name.
Ptr<FollowCameraParameterSetting> CameraManager::AddParameterSettingByName(std::string_view name) {
    const Ptr<FollowCameraParameterSetting> setting = FollowCameraParameterSetting::LoadCopy(name);
    AddParameterSetting(setting);
    return setting;
}

// Undoes the lock-on that the outgoing setting forced, going back to the player's lock-on enemy or
// to none, and then applies the one that the new setting names. If no object of that name is
// found, the lock-on stays as the first step left it. `current` refers to the slot itself, so the
// slot is assigned last.
void CameraManager::ChangeParameterSetting(const Ptr<FollowCameraParameterSetting>& setting) {
    const Ptr<FollowCameraParameterSetting>& current = m_Parameter->m_CurrentFollowCameraParameterSetting;
    if (current && !current->ForceLockonObjectName.empty()) {
        if (const Handle<Character> enemy = CurrentPlayerLockOnEnemy())
            ChangeLockOnCharacter(enemy);
        else
            ChangeLockOnTarget(nullptr);
    }
    if (setting && !setting->ForceLockonObjectName.empty())
        if (const Handle<SceneObject> found = World::Find(setting->ForceLockonObjectName))
            ChangeLockOnTarget(found->GetTransform());
    m_Parameter->m_CurrentFollowCameraParameterSetting = setting;
}

void CameraManager::AddLockonCameraSetting(const Handle<Transform>& key,
                                           const Ptr<FollowCameraParameterSetting>& setting) {
    auto& map = m_Parameter->m_DynamicLockonCameraSettingList;
    // The first setting registered for a key stays; a second one is ignored until the first is
    // removed.
    if (std::ranges::find(map, key, &std::pair<Handle<Transform>, Ptr<FollowCameraParameterSetting>>::first) !=
        map.end())
        return;
    map.emplace_back(key, setting);
    // The key may already be the lock-on target, so the lookup is repeated to bring its setting
    // into effect now and not at the next change of target.
    if (!m_Parameter->m_ForceSetFollowCameraParameterSetting)
        CheckLockonSetting(m_Parameter->lockOnTarget);
}

void CameraManager::CheckLockonSetting(const Handle<Transform>& key) {
    if (!key) {
        m_Parameter->m_ForceSetFollowCameraParameterSetting = nullptr;
        return;
    }
    const auto& map = m_Parameter->m_DynamicLockonCameraSettingList;
    // The forced slot is left alone here. RemoveLockonCameraSetting and ResetLockonCameraSetting
    // release it together with the entry that it came from.
    if (map.empty())
        return;
    const auto found =
        std::ranges::find(map, key, &std::pair<Handle<Transform>, Ptr<FollowCameraParameterSetting>>::first);
    // A target without an entry of its own releases the slot, so the forced setting of the
    // previous target does not carry over.
    m_Parameter->m_ForceSetFollowCameraParameterSetting = found != map.end() ? found->second : nullptr;
}

void CameraManager::RemoveLockonCameraSetting(const Handle<Transform>& key) {
    auto& map = m_Parameter->m_DynamicLockonCameraSettingList;
    const auto found =
        std::ranges::find(map, key, &std::pair<Handle<Transform>, Ptr<FollowCameraParameterSetting>>::first);
    if (found == map.end())
        return;
    // Compared before the erase, which invalidates `found`. Once the slot is empty, the current
    // setting from the priority list governs again.
    if (found->second == m_Parameter->m_ForceSetFollowCameraParameterSetting)
        m_Parameter->m_ForceSetFollowCameraParameterSetting = nullptr;
    map.erase(found);
}

void CameraManager::ResetLockonCameraSetting() {
    m_Parameter->m_ForceSetFollowCameraParameterSetting = nullptr;
    m_Parameter->m_DynamicLockonCameraSettingList.clear();
}

void CameraManager::Shake(float duration, Vector3 strength, int vibrato, float randomness) {
    if (m_Shaker)
        m_Shaker->ShakeCamera(false, duration, strength, vibrato, randomness, false);
}

void CameraManager::Shake(const CameraShakeParameter& parameter) {
    Shake(parameter.duration, parameter.strength, parameter.vibrato, parameter.randomness);
}

void CameraManager::ShakeStop() {
    if (m_Shaker)
        m_Shaker->ForceStop();
}

// A negative distance means no limit. Otherwise the position must be strictly nearer to the
// camera, so a distance of 0 gives false, as does a missing camera.
bool CameraManager::IsShakeDistance(Vector3 position, float distance) const {
    if (distance < 0)
        return true;
    const Handle<Camera> camera = MainCamera();
    return camera && Vector3::Distance(camera->GetTransform()->Position(), position) < distance;
}

Vector2 CameraManager::WorldToUIScreenPosition(Vector3 world) const {
    if (!UIManager::IsValid())
        return Vector2::Zero();
    const Handle<Canvas>& canvas = UIManager::I()->CommonCanvas();
    return WorldToUIScreenPosition(canvas ? RectTransform::Of(*canvas->GetSceneObject()) : nullptr, world);
}

Vector2 CameraManager::WorldToUIScreenPosition_Scene(Vector3 world) const {
    if (!UIManager::IsValid())
        return Vector2::Zero();
    return WorldToUIScreenPosition(UIManager::I()->SceneUIRoot(), world);
}

// Goes through viewport coordinates because the main and the UI camera can differ in pixel size: a
// point in the middle of the view is (0.5, 0.5), which a 1920 by 1080 UI camera turns into (960,
// 540), and that is converted into the rect's local space. Zero also stands for a missing camera,
// rect or UI manager and for a failed conversion.
Vector2 CameraManager::WorldToUIScreenPosition(const Handle<RectTransform>& rect, Vector3 world) const {
    const Handle<Camera> camera = MainCamera();
    if (!camera || !rect || !UIManager::IsValid())
        return Vector2::Zero();
    const Handle<Camera>& uiCamera = UIManager::I()->GetCamera();
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    const Vector3 screen =
        uiCamera ? uiCamera->ViewportToScreenPoint(viewport) : camera->ViewportToScreenPoint(viewport);
    return rect->ScreenToLocal({screen.x, screen.y}, uiCamera).value_or(Vector2::Zero());
}

Vector3 CameraManager::ScreenToWorldDirection(Vector2 d) const {
    const Handle<Camera> camera = MainCamera();
    const Vector3 r = camera ? camera->GetTransform()->Right() : Vector3::Right();
    // Builds both ground axes from the camera's right vector r: x runs along (r.x, r.z) and y
    // along (-r.z, r.x), which is ahead of the camera. This holds even when the camera looks
    // straight down, where its forward vector has no ground part. With r = (0, 0, -1), an input of
    // (0, 1) gives (1, 0, 0).
    return Vector3{d.x * r.x - d.y * r.z, 0, d.y * r.x + d.x * r.z}.Normalized();
}

Vector2 CameraManager::WorldToScreenDirection(Vector3 world) const {
    const Handle<Camera> camera = MainCamera();
    const Quaternion rotation = camera ? camera->GetTransform()->Rotation() : Quaternion::Identity();
    // Height is dropped before the rotation, so a purely vertical direction contributes nothing.
    // For a level camera facing +x, the world direction (1, 0, 0) becomes (0, 1), up on the
    // screen.
    const Vector3 local = rotation.Inverse() * Vector3{world.x, 0, world.z};
    return Vector2{local.x, local.z}.Normalized();
}

// Also guards the casts to FollowCamera in the two getters below, which return zero for other
// behaviours.
bool CameraManager::IsEnableBlockedObjectFade() const {
    return m_CurrentBehaviour && m_CurrentType == CameraBehaviourType::Follow;
}

Vector4 CameraManager::GetCharacterFadeParam() const {
    return IsEnableBlockedObjectFade() ? m_CurrentBehaviour.Cast<FollowCamera>()->CharacterFadeParam()
                                       : Vector4::Zero();
}

Vector4 CameraManager::GetObstacleFadeParam() const {
    return IsEnableBlockedObjectFade() ? m_CurrentBehaviour.Cast<FollowCamera>()->ObstacleFadeParam() : Vector4::Zero();
}

void CameraManager::EnableCameraCollision(bool enable) {
    if (const Handle<Camera> camera = MainCamera())
        if (const Handle<Collider> collider = camera->GetComponent<Collider>())
            collider->SetEnabled(enable);
}

void CameraManager::Clear() {
    m_Behaviours.clear();
    m_CurrentBehaviour = nullptr;
    m_CurrentType = CameraBehaviourType::Num;
    m_Shaker = nullptr;
    // Comes last: with no current behaviour the fade is zero, so the shaders stop fading
    // characters. The shared parameter and the settings are kept.
    WriteCharacterFade();
}

} // namespace Velk
