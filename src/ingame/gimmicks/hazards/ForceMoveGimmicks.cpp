/*
 * Runs three gimmicks that act on whoever touches them. The first takes control from the player
 * and walks the character a set distance in a routine, then gives control back. The second
 * collects the characters in contact and drags them a little each frame; a sequence event borrows
 * it from the map's dynamic gimmick controller, hangs it on the attacker and returns it at the
 * end. The third lays another setting over the follow camera between entering and leaving. The
 * setting classes size the colliders from the model and hand themselves to their gimmick object,
 * which needs them before contact can have an effect.
 */
#include "ingame/gimmicks/hazards/ForceMoveGimmicks.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/control/PlayerController.h"
#include "actors/movement/CharacterPhysics.h"
#include "app/input/InputManager.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIManager.h"
#include "data/gimmicks/GimmickParams.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/Transform.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/gimmicks/GimmickParamText.h"
#include "ingame/map/MapManager.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraSettings.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"

namespace Velk {
namespace {

// Compared with squared lengths, so it stands for a move of 0.00001 units.
constexpr float NEAR_ZERO_SQR = 1e-10f;

void DispatchInteractableUI(bool interactable) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(InGameScene::Event::SetInteractableUI, interactable);
}

// Untouch is called only on disabling, once input is already off; enabling leaves the touch state
// alone.
void SetInputEnabled(bool enabled) {
    if (!InputManager::IsValid())
        return;
    InputManager::I()->SetEnabled(enabled);
    if (!enabled)
        InputManager::I()->Untouch();
}

void SetPlayerControl(const Handle<Character>& character, bool enabled) {
    if (const Handle<PlayerController> control = character->GetPlayerController())
        control->SetEnableControl(enabled);
}

/// Moves a character through its physics, as a frame of its own movement would.
void MoveCharacter(Character& character, Vector3 displacement) {
    if (character.Physics())
        character.Physics()->CalcMove(character, displacement);
}

} // namespace

VELK_REGISTER(ForceMoveGimmickSetting) {
    VELK_FIELDS(m_ForceMoveGimmickObject, m_BoxCollider);
}

VELK_REGISTER(ForceMoveGimmickObject) {}

VELK_REGISTER(ForceMovePosGimmickObject) {
    // m_IsSector and m_HitAngleRangeDot are not among the fields: the Initialize methods derive
    // them, and until one has run the object hits without regard to angle.
    VELK_FIELDS(m_ForceMoveType, m_VectorParam, m_Speed, m_HitAngleRange);
}

VELK_REGISTER(ForceMovePosGimmickExclusiveEvent) {}

VELK_REGISTER(ChangeCameraGimmickSetting) {
    VELK_FIELDS(m_GimmickObject, m_SphereCollider);
}

VELK_REGISTER(ChangeCameraGimmickObject) {}

// Force move

void ForceMoveGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    // The base call comes first, because Param() is read from the next lines on.
    GimmickSettingOf::SetGimmickModel(model);
    if (m_BoxCollider) {
        m_BoxCollider->SetSize(Param()->ColliderSize);
        // Raises the box by half its height so that it stands on the object's origin: a height of
        // 4 puts the centre at 2 and the box spans 0 to 4.
        m_BoxCollider->SetCenter({0, Param()->ColliderSize.y * 0.5f, 0});
    }
    if (m_ForceMoveGimmickObject)
        m_ForceMoveGimmickObject->SetGimmickSetting(this);
}

void ForceMoveGimmickObject::SetGimmickSetting(const Handle<GimmickSetting>& setting) {
    m_Setting = setting.Cast<ForceMoveGimmickSetting>();
}

bool ForceMoveGimmickObject::CanInteractByParam(const Handle<Character>&) {
    return InGameManager::IsValid() && InGameManager::I()->IsPlayState();
}

void ForceMoveGimmickObject::BeginInteraction(const Handle<Character>& character, bool /*isRemoteExecute*/) {
    if (m_MoveCharacter || !character || !m_Setting)
        return;
    const Ptr<ForceMoveGimmickParamModel>& param = m_Setting->Param();
    if (UIManager::IsValid() && InGameManager::IsValid()) {
        if (const Ptr<InGamePopupUIController>& popups = InGameManager::I()->UI()->PopupUIController()) {
            for (const Ptr<TalkDataModel>& talk : param->TalkDatas)
                popups->AddTalkMessage(talk->CharacterId, talk->FaceIconType, talk->Name, talk->Text);
        }
    }
    SetInputEnabled(false);
    // Commands still waiting are cleared before the routine queues its own walk, so that none of
    // them runs in between.
    character->ClearCommand();
    SetPlayerControl(character, false);
    // Set before the routine starts, since the routine clears it at its end. While it is set,
    // BeginInteraction turns further contacts away.
    m_MoveCharacter = character;
    DispatchInteractableUI(false);
    StartRoutine(Move(character, param->MovePosition));
}

// Holds the character by handle and tests it again after each wait, because it may vanish between
// frames. Even then the last lines run, so input and UI come back on.
Routine ForceMoveGimmickObject::Move(Handle<Character> character, Vector3 target) {
    while (character && !character->CanMove())
        co_await NextFrame();
    if (character) {
        const Vector3 start = character->GetPosition();
        const float targetSqrDistance = (target - start).SqrMagnitude();
        const Vector3 ahead = target - start;
        // The direction is flattened to the ground; height still counts in the distance to cover.
        character->EnqueueCommand(Make<MoveStartCommand>(Vector3(ahead.x, 0, ahead.z).Normalized(), true));
        // Ends on the distance covered from the start, not on nearness to the target, so a frame
        // that steps past the target still ends it. For a target 5 away the limit is 25: at 4.9
        // (24.01) the walk goes on, at 5.1 (26.01) it stops.
        while (character && (character->GetPosition() - start).SqrMagnitude() < targetSqrDistance)
            co_await NextFrame();
    }
    if (character) {
        SetPlayerControl(character, true);
        character->MoveEnd();
    }
    // Frees the gimmick for the next contact.
    m_MoveCharacter = nullptr;
    SetInputEnabled(true);
    DispatchInteractableUI(true);
}

// Force-move position

void ForceMovePosGimmickObject::InitializeOnCenterMode(Vector3 offset, float speed, float range, float hitAngle) {
    m_ForceMoveType = ForceMoveType::Center;
    m_VectorParam = offset;
    m_Speed = speed;
    m_HitAngleRange = hitAngle * 0.5f;
    m_IsSector = m_HitAngleRange > 0;
    m_HitAngleRangeDot = m_IsSector ? std::cos(m_HitAngleRange * Math::DEG_TO_RAD) : 0;
    GetTransform()->SetLocalScale(Vector3::One() * range);
}

void ForceMovePosGimmickObject::InitializeOnStreightMode(Vector3 moveVec, float range, float speed) {
    m_ForceMoveType = ForceMoveType::Straight;
    m_VectorParam = moveVec;
    m_Speed = speed;
    m_IsSector = false;
    GetTransform()->SetLocalScale(Vector3::One() * range);
}

// A character already listed isn't added again, as a second entry would drag it twice per frame.
void ForceMovePosGimmickObject::BeginInteraction(const Handle<Character>& character, bool) {
    if (character && std::ranges::find(m_TargetCharacter, character) == m_TargetCharacter.end())
        m_TargetCharacter.push_back(character);
}

void ForceMovePosGimmickObject::EndInteraction(const Handle<Character>& character, bool) {
    std::erase(m_TargetCharacter, character);
}

bool ForceMovePosGimmickObject::IsInSector(Vector3 offset, Vector3 forward, float hitAngleRangeDot) {
    const Vector3 direction = offset.Normalized();
    return direction.x * forward.x + direction.z * forward.z >= hitAngleRangeDot;
}

// Reads m_CurrentForward, which OnUpdate refreshes once per frame before its loop, so a call from
// elsewhere sees the forward of the last update.
bool ForceMovePosGimmickObject::IsHit(const Character& character) const {
    if (character.IsInvincible() || character.IsDead())
        return false;
    if (!m_IsSector)
        return true;
    return IsInSector(character.GetPosition() - GetTransform()->Position(), m_CurrentForward, m_HitAngleRangeDot);
}

// Comparing squares spares a root for the test. With a step of 0.5, a goal 3 away gives a move of
// 0.5, while one 0.3 away gives exactly 0.3, so the character lands on the goal and doesn't swing
// around it.
Vector3 ForceMovePosGimmickObject::CenterStep(Vector3 goal, Vector3 position, float step) {
    const Vector3 distance = goal - position;
    return step * step < distance.SqrMagnitude() ? distance.Normalized() * step : distance;
}

Vector3 ForceMovePosGimmickObject::MoveOf(const Character& character, float deltaTime) const {
    // The straight vector is used as it is, in world axes; turning the object doesn't turn it.
    if (m_ForceMoveType == ForceMoveType::Straight)
        return m_VectorParam * m_Speed * deltaTime;
    // The offset turns with the object but isn't scaled by it, so the range set as local scale
    // doesn't move the goal.
    const Vector3 goal = GetTransform()->Position() + GetTransform()->Rotation() * m_VectorParam;
    return CenterStep(goal, character.GetPosition(), m_Speed * deltaTime);
}

void ForceMovePosGimmickObject::OnUpdate() {
    if (m_IsPause || m_TargetCharacter.empty())
        return;
    m_CurrentForward = GetTransform()->Forward();
    const float deltaTime = Clock::DeltaTime();
    // Backwards, so that erasing a vanished character leaves the indices still to come valid.
    for (std::size_t index = m_TargetCharacter.size(); index-- > 0;) {
        const Handle<Character> character = m_TargetCharacter[index];
        if (!character) {
            m_TargetCharacter.erase(m_TargetCharacter.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        if (IsHit(*character)) {
            const Vector3 move = MoveOf(*character, deltaTime);
            // Skips the physics move for a character that has as good as reached the goal.
            if (move.SqrMagnitude() > NEAR_ZERO_SQR)
                MoveCharacter(*character, move);
        }
    }
}

// Force-move event

PropertyId ForceMovePosGimmickExclusiveEvent::ObjectName::Gimmick() {
    static const PropertyId name("ForceMovePosGimmickExclusiveEvent.Gimmick");
    return name;
}

void ForceMovePosGimmickExclusiveEvent::Begin() {
    const Handle<Character> owner = GetCharacter();
    if (!owner || !MapManager::IsValid())
        return;
    const Ptr<DynamicGimmickController>& gimmicks = MapManager::I()->GetDynamicGimmickController();
    // The asset must have been loaded beforehand, which LoadAsset asks for; otherwise the event
    // logs an error and passes without a gimmick.
    if (!gimmicks || !gimmicks->IsLoadedGimmickAsset(DynamicGimmickType::ForceMove)) {
        EngineLog::Error("The force-move gimmick is not loaded for the sequence of " + owner->GetSceneObject()->Path());
        return;
    }
    const Handle<ForceMovePosGimmickObject> gimmick =
        gimmicks->Set(DynamicGimmickType::ForceMove, Vector3::Zero(), Quaternion::Identity(), nullptr)
            .Cast<ForceMovePosGimmickObject>();
    if (!gimmick)
        return;
    const Handle<Transform> transform = gimmick->GetTransform();
    // The parent is set before the local position and rotation, which are then relative to the
    // owner. They replace the zero placement passed to Set, and from there the gimmick follows the
    // owner.
    transform->SetParent(owner->Component::GetTransform());
    transform->SetLocalPosition(m_HitColliderOffset);
    transform->SetLocalRotation(Quaternion::Identity());
    gimmick->InitializeOnCenterMode(m_ForceMoveOffset, m_MoveSpeed, m_HitDistanceRange, m_HitAngleRange);
    // Kept under this name so that End can find the same gimmick again.
    SetValue(ObjectName::Gimmick(), gimmick.Pin());
}

void ForceMovePosGimmickExclusiveEvent::End() {
    Ptr<ForceMovePosGimmickObject> gimmick;
    if (!GetCharacter() || !TryResolve(ObjectName::Gimmick(), gimmick) || !gimmick)
        return;
    // The stored value goes first, so that an End following an Abort finds nothing to return
    // twice. Detaching comes before the return, or the gimmick would go back still hanging on the
    // owner.
    RemoveValue(ObjectName::Gimmick());
    gimmick->GetTransform()->SetParent(nullptr);
    if (MapManager::IsValid() && MapManager::I()->GetDynamicGimmickController())
        MapManager::I()->GetDynamicGimmickController()->Return(Handle<DynamicGimmickObject>(gimmick.Get()));
}

void ForceMovePosGimmickExclusiveEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>& /*onLoaded*/) {
    loader.AddDynamicGimmick(DynamicGimmickType::ForceMove);
}

// Camera change

void ChangeCameraGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    GimmickSettingOf::SetGimmickModel(model);
    if (m_SphereCollider)
        m_SphereCollider->SetRadius(Param()->Radius);
    if (m_GimmickObject)
        m_GimmickObject->SetGimmickSetting(this);
}

bool ChangeCameraGimmickObject::LoadSetting() {
    // A loaded setting is kept, so later contacts reuse it and EndInteraction removes the very
    // object that was added. A failed load leaves nothing behind and is tried again at the next
    // contact.
    if (m_ChangeCameraSetting)
        return true;
    if (!m_GimmickSetting)
        return false;
    const std::string name = m_GimmickSetting->Param()->CameraSettingName;
    // The name becomes part of a load path, so it is checked before any load.
    if (!IsPlainParamName(name)) {
        EngineLog::Error("A camera change names no camera setting that can be loaded: " + name);
        return false;
    }
    m_ChangeCameraSetting = FollowCameraParameterSetting::LoadCopy(name);
    if (!m_ChangeCameraSetting)
        m_ChangeCameraSetting = FollowCameraParameterSetting::LoadCopy(HOME_FOLDER + name);
    if (!m_ChangeCameraSetting)
        EngineLog::Error("カメラ設定をロード出来ませんでした。パスを確認してください → " +
                         std::string(CAMERA_SETTING_PATH) + name);
    return m_ChangeCameraSetting != nullptr;
}

void ChangeCameraGimmickObject::BeginInteraction(const Handle<Character>&, bool) {
    if (LoadSetting() && CameraManager::IsValid())
        CameraManager::I()->AddParameterSetting(m_ChangeCameraSetting);
}

void ChangeCameraGimmickObject::EndInteraction(const Handle<Character>&, bool) {
    if (m_ChangeCameraSetting && CameraManager::IsValid())
        CameraManager::I()->RemoveParameterSetting(m_ChangeCameraSetting);
}

} // namespace Velk
