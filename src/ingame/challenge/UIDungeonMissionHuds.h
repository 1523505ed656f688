#pragma once

#include "data/stages/StageEnums.h"
#include "ingame/challenge/UIDungeonMissionBase.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
} // namespace Engine

namespace Velk {

class CountDownAnimationController;
class SimpleAnimationController;
class UIDungeonChallengeMissionRemainEnemyPanel;
class UIDungeonChallengeMissionRemainTimePanel;
class UIDungeonMissionChallengeObjectStatusSet;

/// The HUD of an annihilation room: the room's title, the defeated count, and the clear popup at the end.
class UIDungeonMissionAnnihilation : public UIDungeonMissionBase {
public:
    static constexpr const char* PROGRESS_ANIM_NAME_SHOW = "show";
    static constexpr const char* PROGRESS_ANIM_NAME_HIDE = "hide";

    Type MissionType() const override { return Type::Annihilation; }

protected:
    void ShowStartUI() override;
    void ShowProgressUI() override;
    void UpdateProgressUI() override;
    bool ShouldWaitShowingReleaseDirection() const override;
    void ShowFinishUI() override;
    void OnRelease() override;

private:
    VELK_REFLECT(UIDungeonMissionAnnihilation);
    void WriteRemainingEnemies();

    Handle<UISimpleTextPopup> m_StartPopup;
    Handle<UIDungeonChallengeMissionRemainEnemyPanel> m_ProgressRemainEnemyPanel;
    Handle<SimpleAnimationController> m_ProgressController;
};

/// The HUD of a challenge mission: its text and difficulty, the 3-2-1 count-down, the time left with its gauge and a
/// warning near the end, and the success or failure at the end.
class UIDungeonMissionChallenge : public UIDungeonMissionBase {
public:
    static constexpr const char* ANIM_NAME_SHOW = "show";
    static constexpr const char* ANIM_NAME_START = "start";
    static constexpr const char* ANIM_NAME_HIDE = "hide";
    static constexpr float WARN_REMAIN_TIME = 4.0f;
    static constexpr int32_t SE_MISSION_INFO = 3000012;
    static constexpr int32_t SE_MISSION_START = 3000024;
    static constexpr int32_t SE_SUCCESS = 3000025;
    static constexpr int32_t SE_FAILURE = 3000013;

    Type MissionType() const override { return Type::Challenge; }
    /// How often the time warning has been shown in this run.
    int32_t WarningCount() const { return m_WarningCount; }

protected:
    void Ready() override;
    bool IsWaitStart() const override;
    void OnWaitStart() override;
    void UpdateWaitStartUI() override;
    void ShowStartUI() override;
    void ShowProgressUI() override;
    void UpdateProgressUI() override;
    void ShowFinishUI() override;
    void OnRelease() override;

private:
    VELK_REFLECT(UIDungeonMissionChallenge);
    void ShowMissionInfo();
    void ReflectProgress(bool isForce);
    void HideMainUI();

    Handle<UISimpleTextPopup> m_FailedPopup;
    Handle<Engine::CanvasGroup> m_MainRootCanvasGroup;
    Handle<SimpleAnimationController> m_MainAnimController;
    Handle<UIDungeonChallengeMissionRemainEnemyPanel> m_ProgressRemainEnemyPanel;
    Handle<UIDungeonChallengeMissionRemainTimePanel> m_ProgressRemainTimePanel;
    Handle<Engine::Image> m_DifficultyImage;
    /// One sprite per difficulty, C first.
    std::vector<Ptr<Engine::Sprite>> m_DifficultySpriteSet;
    Handle<CountDownAnimationController> m_CountDownAnimationController;
    Handle<SimpleAnimationController> m_WarningRemainTimeAnimationController;
    Handle<UIDungeonMissionChallengeObjectStatusSet> m_ObjectStatusSet;

    float m_LastRemainTime = std::numeric_limits<float>::max();
    int32_t m_WarningCount = 0;
};

/// The HUD of a challenge that a quest event sets: drawn and run as a room's challenge mission, under its own kind.
class UIDungeonMissionEventChallenge : public UIDungeonMissionChallenge {
public:
    Type MissionType() const override { return Type::EventChallenge; }

private:
    VELK_REFLECT(UIDungeonMissionEventChallenge);
};

} // namespace Velk
