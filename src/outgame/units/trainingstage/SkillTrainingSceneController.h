#pragma once

#include "actors/assembly/CharacterBuilder.h"
#include "data/GameEnums.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "framework/futures/Future.h"
#include "outgame/units/abilitychange/ChangeAbility.h"
#include "outgame/units/training/SkillTrainingProgress.h"
#include "presentation/animation/ExternalController.h"
#include "presentation/effects/EffectHandler.h"

namespace Engine {
class Camera;
class Material;
class PostProcessProfile;
class Renderer;
class Transform;
} // namespace Engine

namespace Velk {

class Character;
class FarmMonsterEmoteAnimationSet;
class HatchingBirthVoiceTimingData;
class IOutGamePostProcessProfileHandle;
class MapSetting;
class SkillTraining;
class VelkBlur;

/// The small stage behind the training and ability change screens: the selected mount monster on the stand of its
/// mount type, a camera that moves between the mount types' camera points and slides its lens, a floor that follows
/// the monster's element, and the finish performance of a training or a change. What it shows comes from the stage
/// asset; it only reads it.
class SkillTrainingSceneController final : public Component {
public:
    static constexpr const char* NAME_VOICE_ASSET = "trainingstart_voice_timing_{0}";
    static constexpr const char* EFFECT_NAME = "ef_teaching_finish";
    /// The shape for which the stage is framed; lens shifts are measured in its views.
    static constexpr float DefaultAspectRatio = 16.0f / 9.0f;

    /// Training: follows the training's monster selection and its progress.
    void Setup(const Ptr<SkillTraining>& training, const Ptr<SkillTrainingProgress>& progress);
    /// Ability change: follows the model's monster list and, when it lists any, the progress.
    void Setup(const Ptr<ChangeAbility>& changeAbility, const Ptr<ChangeAbilityProgress>& progress);
    /// A master monster alone: true once it stands on the stage.
    Ptr<IFuture<bool>> Setup(const Ptr<MountMonsterModel>& mountMonster);

    RoutineHandle PlayFinishMonsterAnimation(const Ptr<UserMountMonsterModel>& userMountMonster);
    /// The monster back in its default clip and the effect gone at once.
    void SkipFinishMonsterAnimation();
    /// The stage has no background effect of its own.
    void PlayFinishBGEffect() {}
    /// The timed trainings' start: the monster's join motion and voice, without effect.
    RoutineHandle PlayStartMonsterAnimation(const Ptr<UserSkillTrainingModel>& training);
    void EnableBlur();
    void DisableBlur();
    /// Safe to call twice.
    void PreDestroy() { RestoreMapSetting(); }
    void RestoreMapSetting();

    /// The lens shift at once, in views of a 16:9 screen whatever the screen's shape.
    void SetCameraFocusPosition(Vector2 shift);
    /// From the shift reached to `target`, and, when both depths are given, the camera's depth with it.
    void StartLensShift(Vector2 target, std::optional<float> startDepth = {}, std::optional<float> targetDepth = {});

    const Handle<Camera>& GetCamera() const { return m_Camera; }
    Vector2 CurrentLensShift() const { return m_CurrentLensShift; }
    const Handle<Character>& Monster() const { return m_Monster; }
    const Ptr<UserMountMonsterModel>& CurrentUserMountMonster() const { return m_CurrentUserMountMonster; }
    bool IsCameraMoving() const { return m_CameraMoveRoutine.IsRunning(); }
    bool IsLensShifting() const { return m_LensShiftRoutine.IsRunning(); }

    /// While set, monster selections are ignored, as around a re-sort of the list.
    bool IgnoreOnSelectMonster = false;

    Action<> OnPlayStartAnimation;
    Action<> OnPlayFinishAnimation;
    Action<> OnCompleteLensShift;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    VELK_REFLECT(SkillTrainingSceneController);

    void OnSelectMonster(const Ptr<UserMountMonsterModel>& monster);
    void ShowMonster(const MountMonsterBuildParam& param, Ptr<UserMountMonsterModel> userMonster);
    void OnBuilt(const Ptr<CharacterBuilder::Loading>& loading);
    void RemoveMonster();
    void MoveCameraTo(MountType mountType);
    void ShowElement(ElementalType element);
    /// Once the selected monster's model is there: the camera goes to its mount type's point and the floor takes its
    /// element.
    void FrameMonster(MountType mountType, ElementalType element);
    void OnChangeProgress(SkillTrainingProgress::State state);
    void OnChangeChangeAbilityProgress(ChangeAbilityProgress::State state);
    void PushMapSetting();
    Handle<Transform> NodeOf(const std::vector<Handle<Transform>>& nodes, MountType mountType) const;
    void PlaceCameraAt(MountType mountType);
    Routine LensShiftRoutine(Vector2 target, std::optional<float> startDepth, std::optional<float> targetDepth);
    Routine MoveCameraRoutine(Handle<Transform> from, Handle<Transform> to);
    Routine FinishRoutine(Ptr<UserMountMonsterModel> userMountMonster);
    Routine StartRoutine(Ptr<UserSkillTrainingModel> training);
    Routine WaitForMonster(Ptr<UserMountMonsterModel> userMountMonster);
    Routine LoadVoice(Ptr<MountMonsterModel> master);
    Routine PlayVoiceAfter(float delay, int32_t voiceId);
    void PlayJoinMotion(MountType mountType);
    int32_t VoiceIdOf(const MountMonsterModel& master) const;
    float ChangeAbilityDepth(MountType mountType) const;

    // Set on the stage asset.
    std::vector<Handle<Transform>> m_MonsterNodes;
    Ptr<FarmMonsterEmoteAnimationSet> m_AnimationSet;
    std::vector<Ptr<Material>> m_ElementTypeMaterials;
    Handle<Renderer> m_ElementRenderer;
    Handle<Camera> m_Camera;
    std::vector<Handle<Transform>> m_CameraNodes;
    float m_CameraMoveDuration = 0;
    Curve m_CameraMoveCurve;
    Vector2 m_DefaultLensShift;
    Vector2 m_AutoSkillTrainingLensShift;
    Vector2 m_AutoSkillTrainingCompleteLensShift;
    Vector2 m_ChangeAbilityLensShift;
    std::vector<float> m_ChangeAbilityCameraPositionZs;
    float m_LensShiftDuration = 0;
    Curve m_LensShiftCurve;
    Handle<MapSetting> m_MapSetting;

    float m_DefaultVerticalFov = 0;
    float m_DefaultHorizontalFov = 0;
    Vector2 m_CurrentLensShift;
    RoutineHandle m_LensShiftRoutine;
    RoutineHandle m_CameraMoveRoutine;
    RoutineHandle m_FinishRoutine;
    bool m_IsChoiceAbilitySelection = false;
    bool m_IsChangeAbilityCameraDefault = true;
    int m_EffectHash = 0;
    Ptr<Object> m_EffectHolder;
    EffectLease m_FinishMonsterEffectHandle;
    Ptr<PostProcessProfile> m_BlurProfile;
    Ptr<UserMountMonsterModel> m_CurrentUserMountMonster;
    Handle<Character> m_Monster;
    NonSequenceAnimationPlayer m_MonsterAnimationController;
    Ptr<HatchingBirthVoiceTimingData> m_VoiceTiming;
    Ptr<CharacterBuilder::Loading> m_MonsterLoading;
    Ptr<SkillTraining> m_Training;
    Ptr<SkillTrainingProgress> m_Progress;
    Ptr<ChangeAbility> m_ChangeAbility;
    Ptr<ChangeAbilityProgress> m_ChangeAbilityProgress;
    MountType m_PrevMountType = MountType::None;
    std::optional<ElementalType> m_PrevElementalType;
    Ptr<IOutGamePostProcessProfileHandle> m_PostProcessProfileHandle;
};

} // namespace Velk
