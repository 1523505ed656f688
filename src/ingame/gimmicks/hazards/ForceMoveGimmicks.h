#pragma once

#include "ingame/gimmicks/DynamicGimmickController.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/gimmicks/InteractiveObject.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Engine {
class BoxCollider;
class SphereCollider;
} // namespace Engine

namespace Velk {

class FollowCameraParameterSetting;
class ForceMoveGimmickObject;
class ChangeCameraGimmickObject;

/// A box that, when the player walks in, takes the controls away and walks the player to a fixed point, with some talk.
class ForceMoveGimmickSetting : public GimmickSettingOf<ForceMoveGimmickParamModel, GimmickType::ForceMove> {
public:
    void SetGimmickModel(const Ptr<GimmickModel>& model) override;

private:
    VELK_REFLECT(ForceMoveGimmickSetting);

    Handle<ForceMoveGimmickObject> m_ForceMoveGimmickObject;
    Handle<BoxCollider> m_BoxCollider;
};

class ForceMoveGimmickObject : public ContactWhileInteractionObject {
public:
    void SetGimmickSetting(const Handle<GimmickSetting>& setting);
    /// While play runs.
    bool CanInteractByParam(const Handle<Character>& character) override;
    /// A second character while one is being moved is ignored.
    void BeginInteraction(const Handle<Character>& character, bool isRemoteExecute) override;
    void EndInteraction(const Handle<Character>&, bool) override {}

    const Handle<Character>& MoveCharacter() const { return m_MoveCharacter; }

private:
    VELK_REFLECT(ForceMoveGimmickObject);
    Routine Move(Handle<Character> character, Vector3 target);

    Handle<ForceMoveGimmickSetting> m_Setting;
    Handle<Character> m_MoveCharacter;
};

VELK_ENUM(ForceMoveType, Straight = 0, Center = 1);

/// What an attack sets before its owner: drags every character it hits towards a point ahead of the owner, or along a
/// fixed vector, a little every frame.
class ForceMovePosGimmickObject : public DynamicGimmickObject {
public:
    DynamicGimmickType GimmickType() const override { return DynamicGimmickType::ForceMove; }
    void InitializeOnCenterMode(Vector3 offset, float speed, float range, float hitAngle);
    void InitializeOnStreightMode(Vector3 moveVec, float range, float speed);
    bool CanInteractByParam(const Handle<Character>&) override { return true; }
    void BeginInteraction(const Handle<Character>& character, bool isRemoteExecute) override;
    void EndInteraction(const Handle<Character>& character, bool isRemoteExecute) override;
    void OnDeinitialize() override { m_TargetCharacter.clear(); }
    bool IsHit(const Character& character) const;

    /// Whether a point lies within the sector: its direction from the object, over x and z only, against the forward.
    static bool IsInSector(Vector3 offset, Vector3 forward, float hitAngleRangeDot);
    /// One frame's move towards the goal: the whole way when it is nearer than the step.
    static Vector3 CenterStep(Vector3 goal, Vector3 position, float step);

    const std::vector<Handle<Character>>& Targets() const { return m_TargetCharacter; }

protected:
    void OnPause() override { m_IsPause = true; }
    void OnResume() override { m_IsPause = false; }
    void OnUpdate() override;

private:
    VELK_REFLECT(ForceMovePosGimmickObject);
    Vector3 MoveOf(const Character& character, float deltaTime) const;

    ForceMoveType m_ForceMoveType = ForceMoveType::Straight;
    std::vector<Handle<Character>> m_TargetCharacter;
    Vector3 m_VectorParam;
    float m_Speed = 0;
    float m_HitAngleRange = 0;
    float m_HitAngleRangeDot = 0;
    bool m_IsSector = false;
    Vector3 m_CurrentForward = Vector3::Forward();
    bool m_IsPause = false;
};

/// In an attack's sequence: for its length, a force-move gimmick hangs before the owner and drags what it hits
/// towards a point ahead of the owner.
class ForceMovePosGimmickExclusiveEvent final : public AutoGenerate::ForceMovePosGimmickExclusiveEventAutoGenerate {
public:
    struct ObjectName {
        /// Where the event keeps its gimmick in the sequence's objects.
        static PropertyId Gimmick();
    };

    void Begin() override;
    /// Hands the gimmick back to the pool.
    void End() override;
    void Abort() override { End(); }
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;

private:
    VELK_REFLECT(ForceMovePosGimmickExclusiveEvent);
};

/// A sphere inside which the follow camera takes another setting.
class ChangeCameraGimmickSetting : public GimmickSettingOf<ChangeCameraGimmickParamModel, GimmickType::ChangeCamera> {
public:
    void SetGimmickModel(const Ptr<GimmickModel>& model) override;

private:
    VELK_REFLECT(ChangeCameraGimmickSetting);

    Handle<ChangeCameraGimmickObject> m_GimmickObject;
    Handle<SphereCollider> m_SphereCollider;
};

class ChangeCameraGimmickObject : public ContactWhileInteractionObject {
public:
    static constexpr const char* CAMERA_SETTING_PATH = "CameraSettings/FollowCameraSettings/";
    /// Where a setting is looked for when the folder itself lacks it.
    static constexpr const char* HOME_FOLDER = "Home/";

    void SetGimmickSetting(const Handle<ChangeCameraGimmickSetting>& setting) { m_GimmickSetting = setting; }
    bool CanInteractByParam(const Handle<Character>&) override { return true; }
    void BeginInteraction(const Handle<Character>& character, bool isRemoteExecute) override;
    void EndInteraction(const Handle<Character>& character, bool isRemoteExecute) override;

    const Ptr<FollowCameraParameterSetting>& ChangeCameraSetting() const { return m_ChangeCameraSetting; }

private:
    VELK_REFLECT(ChangeCameraGimmickObject);
    bool LoadSetting();

    Handle<ChangeCameraGimmickSetting> m_GimmickSetting;
    Ptr<FollowCameraParameterSetting> m_ChangeCameraSetting;
};

} // namespace Velk
