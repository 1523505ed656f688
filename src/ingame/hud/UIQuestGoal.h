#pragma once

#include "assets/ui/ColorSets.h"
#include "engine/ui/canvas/UIComponent.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;
struct QuestStageModel;

/// The running quest's clear condition on the HUD: the condition, the progress of counted quests, the distance to
/// the destination and the time left, which turns to the warning colour near the end. It folds and unfolds by a tap
/// or the quest-goal input. The counter and the time are refreshed every 0.1 s, and a text is written only when it
/// changes.
class UIQuestGoal : public UIComponent {
public:
    VELK_MEMBER_ENUM(WindowState, None = 0, Open = 1, Close = 2);

    static constexpr float COUNT_REFRESH_INTERVAL = 0.1f;
    static constexpr const char* OPEN_ANIMATION = "Open";
    static constexpr const char* CLOSE_ANIMATION = "Close";
    static constexpr const char* COUNT_UP_ANIMATION = "count_up";
    static constexpr const char* DISTANCE_FORMAT = "{0}<size=18>m</size>";
    /// The prologue quest shows no goal.
    static constexpr int32_t PROLOGUE_QUEST_ID = 900001109;

    /// Hidden without a quest, for ranking, prologue and defence quests and quests without a clear action.
    void Setup(const Ptr<QuestStageModel>& questStage, std::optional<Vector3> destination);
    void Show();
    void Hide();
    /// Hides at the first hold; shows again when the last is released.
    void RegisterHide();
    void UnRegisterHide();
    void Expand();
    void Shrink();
    /// Folds an open panel and unfolds a folded one.
    void OnTap();
    void SetDestination(std::optional<Vector3> destination);
    void SetEmptyDestination();
    void SetDiscription(const std::string& text);
    void SetActiveCountNode(bool active);
    /// The point the distance is measured from.
    void OnUpdateCurrentPlayer(const Handle<Transform>& player);

    bool IsShown() const { return m_IsShown; }
    WindowState State() const { return m_WindowState; }

    /// The whole metres of a squared distance: its truncated square root.
    static std::string DistanceText(int32_t sqrDistance);
    /// Two-digit minutes within the hour, a full-width colon and two-digit whole seconds.
    static std::string TimeLimitText(float remainingSeconds);

private:
    VELK_REFLECT(UIQuestGoal);
    void UpdateStep() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Hidden();
    void UpdateDistance();
    void UpdateCounter();
    Routine ShowCountLater(int32_t count);
    void UpdateTimeLimit();
    void SetText(const Handle<Text>& text, const std::string& value);
    void SetTimeLimitColor(ColorDefine define);

    Handle<SceneObject> m_CountRootNode;
    Handle<CanvasGroup> m_RootCanvas;
    Handle<Text> m_Discription;
    Handle<Text> m_CurrentCount;
    Handle<Text> m_TargetCount;
    Handle<SceneObject> m_DestinationNode;
    Handle<Text> m_Destination;
    Handle<SceneObject> m_TimeLimitRootNode;
    Handle<Text> m_TimeLimitText;
    Ptr<DynamicGraphicsColorDataSet> m_DataSet;
    float m_FewTimeLimitCount = 60;
    Handle<SimpleAnimationController> m_CurrentCounterAnimation;
    Handle<SimpleAnimationController> m_ShrinkAnimationController;
    float m_CounterDelay = 0.5f;

    std::optional<Vector3> m_DestinationPosition;
    Handle<Transform> m_CurrentPlayer;
    int32_t m_PrevSqrDistance = -1;
    int32_t m_CurrentDirectionCount = 0;
    float m_CountTime = 0;
    int m_HideCount = 0;
    WindowState m_WindowState = WindowState::None;
    bool m_IsTimeLimitQuest = false;
    bool m_InFewTimeLimit = false;
    bool m_IsShown = true;
    RoutineHandle m_CounterUpdate;
};

} // namespace Velk
