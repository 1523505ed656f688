#pragma once

#include "app/sceneui/windows/UISimpleTextPopup.h"
#include "data/stages/StageEnums.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
class Slider;
class Text;
} // namespace Engine

namespace Velk {

struct DungeonGimmickRemainingCountData;
class SimpleAnimationController;
class UIPreferredSizeExpansionAnimationController;

/// The targets defeated of how many, as "{0}/{1}".
class UIDungeonChallengeMissionRemainEnemyPanel : public Component {
public:
    static constexpr const char* COUNT_FORMAT = "{0}/{1}";

    void ToggleShow(bool show);
    /// None gives the empty text.
    void UpdateText(const DungeonGimmickRemainingCountData* count);

private:
    VELK_REFLECT(UIDungeonChallengeMissionRemainEnemyPanel);

    Handle<SceneObject> m_RemainEnemyPanel;
    Handle<Engine::Text> m_RemainEnemyText;
};

/// The whole seconds left and the gauge of the time, which turns to its warning colour near the end.
class UIDungeonChallengeMissionRemainTimePanel : public Component {
public:
    void UpdateTimeText(float seconds);
    void UpdateTimeGuage(float rate);
    void UpdateRemainTime(float seconds, float rate);
    void UpdateRemainTime(float seconds) { UpdateTimeText(seconds); }
    void OnWarning();
    void ResetGuageColor();

private:
    VELK_REFLECT(UIDungeonChallengeMissionRemainTimePanel);
    void WhenCreated() override;

    Handle<SceneObject> m_RemainTimePanel;
    Handle<Engine::Text> m_RemainTimeText;
    std::string m_TimeFormat = "{0}";
    Handle<Engine::Slider> m_Guage;
    Handle<Engine::Image> m_GuageImage;
    Color m_GuageColorWarning;
    Color m_GuageColorDefault;
};

/// The banner that opens a challenge: its text, the difficulty's rank, its time and the number of its targets.
class UIDungeonMissionChallengeStartPopup : public UISimpleTextPopup {
public:
    void UpdateDifficultRank(ChallengeMissionDifficulty difficulty);
    void UpdateRemainTime(float seconds);
    /// Shows the whole count of a valid count, and hides it otherwise.
    void UpdateRemainEnemy(const DungeonGimmickRemainingCountData* count);

private:
    VELK_REFLECT(UIDungeonMissionChallengeStartPopup);

    Handle<Engine::Image> m_RankImage;
    /// By difficulty, from C.
    std::vector<Ptr<Engine::Sprite>> m_DifficultySpriteSet;
    Handle<UIDungeonChallengeMissionRemainTimePanel> m_RemainTimePanel;
    Handle<SceneObject> m_RemainEnemyCountRoot;
    Handle<Engine::Text> m_RemainEnemyCount;
};

/// The frame of a mission's progress: its icon shows first, then, while the mission runs, the frame expands and the
/// progress shows; closing collapses it all.
class UIDungeonMissionProgressAnimationController : public Component {
public:
    static constexpr const char* ANIM_SHOW = "show";
    static constexpr const char* ANIM_HIDE = "hide";
    static constexpr const char* ANIM_SHOW_MISSION_ICON = "showMissionIcon";
    static constexpr const char* ANIM_SHOW_CHALLENGE_ICON = "showChllengeIcon";
    static constexpr const char* ANIM_HIDE_MISSION_ICON = "hideMissionIcon";
    static constexpr const char* ANIM_HIDE_CHALLENGE_ICON = "hideChallengeIcon";

    /// The mission's icon, then the frame and the progress once the icon is in and `isInProgress` says so.
    void AnimateShowingProgressFrame(std::function<bool()> isInProgress);
    /// The same with the challenge's icon.
    void AnimateShowingProgressFrameChallenge(std::function<bool()> isInProgress);
    /// Collapses the frame and puts both icons away; the progress hides and `onClosed` follows it, unless the panel is
    /// not in view, when `onClosed` is not called.
    void CloseMissionProgressPanel(const Action<>& onClosed);

private:
    VELK_REFLECT(UIDungeonMissionProgressAnimationController);
    void AnimateShowing(const char* iconClip, std::function<bool()> isInProgress);

    Handle<UIPreferredSizeExpansionAnimationController> m_ProgressFrameAnimationController;
    Handle<SimpleAnimationController> m_ProgressAnimationController;
    Handle<SimpleAnimationController> m_ProgressFrameIconAnimationController;
};

} // namespace Velk
