#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "data/stages/StageEnums.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Velk {

class FreeWalkChallengeController;
class SimpleAnimationController;
class UIDungeonChallengeMissionRemainEnemyPanel;
class UISimpleTextPopup;

/// The sprites of the challenge difficulties, C first.
namespace ChallengeMissionDifficultySpriteSet {
/// The sprite of a difficulty from 1 to 4; none for any other value, or where the set is short.
Ptr<Engine::Sprite> Get(const std::vector<Ptr<Engine::Sprite>>& sprites, ChallengeMissionDifficulty difficulty);
} // namespace ChallengeMissionDifficultySpriteSet

/// The field bonus challenge's heads-up display: name, difficulty, targets defeated of how many and the seconds left
/// with a warning at 3, and the success or failure popup at its end.
class UIFreeWalkChallenge : public UIWindowBase {
public:
    static constexpr const char* ANIM_NAME_START = "start";
    static constexpr const char* ANIM_NAME_HIDE = "hide";
    static constexpr const char* ANIM_NAME_SHOW = "show";
    static constexpr float TIME_WARNING_REMAIN_TIME = 3.0f;

    void Setup(const Ptr<FreeWalkChallengeController>& controller);
    void ShowUI();
    /// The main part has been fully shown.
    bool IsShowUI() const;
    void HideMainUI(Action<> onComplete = {});
    void UpdateRemainingTime();
    void UpdateEnemyCount();
    /// Plays the success or failure sound and popup, then calls the controller's `OnSuccess` or `OnFailed`.
    void ShowFinishUI(bool isSuccess);
    /// In front of other HUDs, or behind them: the widget stays, invisible.
    void OnFront();
    void OnBehind();
    Routine Deinit() override;

private:
    VELK_REFLECT(UIFreeWalkChallenge);

    Handle<Engine::CanvasGroup> m_RootCanvasGroup;
    Handle<Engine::CanvasGroup> m_MainRootCanvasGroup;
    Handle<SimpleAnimationController> m_MainAnimController;
    Handle<SimpleAnimationController> m_WarningRemainTimeAnimationController;
    Handle<Engine::Text> m_MissionContentText;
    Handle<Engine::Text> m_RemainingTimeText;
    Handle<Engine::Image> m_DifficultyImage;
    std::vector<Ptr<Engine::Sprite>> m_DifficultySpriteSet;
    Handle<Engine::Image> m_MinonIconImage;
    Handle<Engine::Image> m_MountMonsterIconImage;
    Handle<UIDungeonChallengeMissionRemainEnemyPanel> m_ProgressRemainEnemyPanel;
    Handle<UISimpleTextPopup> m_SuccessPopup;
    Handle<UISimpleTextPopup> m_FailedPopup;

    Ptr<FreeWalkChallengeController> m_FreeWalkChallengeController;
    bool m_IsShowWarning = false;
};

} // namespace Velk
