#pragma once

#include "app/scenes/UIScene.h"
#include "data/GameEnums.h"
#include "engine/math/Quaternion.h"

namespace Velk {

class AnimationCameraHandler;
class Character;
class UIVictoryMotion;
class VictoryPerformanceData;
class ResultVictoryScene;

VELK_ENUM(ResultVictorySceneEvent, Skip = 0);

/// What the victory performance reports when it has ended or was skipped.
struct ResultVictoryFinishParameter {
    Handle<ResultVictoryScene> scene;
    /// The leader's head when the motion started.
    Vector3 focusHeadPosition;
};

class ResultVictoryParameter final : public Object {
public:
    Ptr<VictoryPerformanceData> performanceData;

    void Finish(Action<ResultVictoryFinishParameter> onFinish) { m_OnFinish = std::move(onFinish); }
    /// Calls the finish callback once, and forgets it.
    void InvokeFinishOnce(const ResultVictoryFinishParameter& finish);

private:
    Action<ResultVictoryFinishParameter> m_OnFinish;
};

/// The short victory scene at the end of a cleared quest: the party lined up where the fight ended, the leader's
/// whole victory motion while the others loop its end, the camera flying round the leader, the victory music. After a
/// wait it can be skipped. It reports its end and stays, looping, until the result screen replaces it.
class ResultVictoryScene : public UIScene<ResultVictoryParameter> {
public:
    using Parameter = ResultVictoryParameter;
    using FinishParameter = ResultVictoryFinishParameter;
    using Event = ResultVictorySceneEvent;

    static constexpr const char* LAYOUT = "New/InGameResult/ResultVictoryMotion";
    static constexpr const char* FOCUS_MODEL_NODE_NAME = "j_head";
    static constexpr float NOT_PENDING = 3.4028235e38f;
    static constexpr int32_t VICTORY_MUSIC_ID = 15;
    /// The ground layer, which the line-up stands on.
    static constexpr int GROUND_LAYER_MASK = 1024;
    static constexpr float GROUND_RAY_LIFT = 3;

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool HideUIOnPause() const override { return false; }
    bool IsUIPadInputEnable() const override { return true; }
    bool IsEnableEscape() const override { return false; }

    bool IsSkipEnabled() const { return m_IsSkipEnabled; }
    bool IsCameraAnimationRunning() const { return m_IsCameraAnimationRunning; }

    /// Where a member stands: the line-up's centre moved by its number's offset, grounded.
    static Vector3 LineUpPosition(const VictoryPerformanceData& data, int32_t positionNumber,
                                  const Vector3& anchorPosition, const Quaternion& anchorRotation);
    /// Which way a member standing there faces: level, away from the line-up's centre. Zero for one standing on the
    /// centre's own vertical, who keeps the way it faced: the ground under it may lie a little above or below the
    /// centre, and a member turned towards that would look at the sky or the ground.
    static Vector3 FacingAwayFromCentre(const Vector3& centre, const Vector3& standing);

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(ResultVictoryScene);
    void AfterFrameStep() override;

    Routine StartVictoryMotions();
    void ResetInitialPosition();
    void SetPlayerPosition(const Handle<Character>& character, int32_t positionNumber, const Vector3& anchorPosition,
                           const Quaternion& anchorRotation);
    static Vector3 GetPlayerGroundedPosition(const Vector3& target);
    void SetUpdateWhenOffscreen(bool update) const;
    void PlayLoopMotion() const;
    void PlayVictoryCameraAnimation();
    bool OnSkip();
    void Finish();
    std::vector<Handle<Character>> PartyCharacters() const;

    Vector3 m_FocusHeadPosition;
    Handle<UIVictoryMotion> m_UI;
    double m_EnableSkipTimeAt = NOT_PENDING;
    double m_EffectPlayAt = NOT_PENDING;
    RoutineHandle m_Routine;
    Ptr<AnimationCameraHandler> m_AnimationCameraHandler;
    MountType m_TargetCharaMountType{};
    bool m_IsCameraAnimationRunning = false;
    bool m_IsSkipEnabled = false;
};

} // namespace Velk
