#pragma once

#include "data/account/AccountEnums.h"
#include "outgame/tutorial/TutorialHighlightData.h"

namespace Engine {
class Canvas;
class GraphicRaycaster;
class Selectable;
class ScrollRect;
} // namespace Engine

namespace Nivora {
class LockHandle;
} // namespace Nivora

namespace Velk {

class TutorialAutoProceedController;
class UITutorialHighlight;
class UIPadInput;

VELK_ENUM(UITutorialType, Highlight = 0, NaviArrowTarget = 1, DisableInteract = 2, DisableScroll = 3);

/// Runs one guided tutorial: a sequence of steps from a tutorial data set. It does not watch the player itself: the
/// screen whose handler runs asks `TutorialController::CurrentStepIs` and finishes or forwards the step, and a screen
/// that opens later asks `CurrentWaitStepIs` and starts the step with its UI node.
///
/// Once it has ended (`onEndTutorial`), whether by its last step, an error or `ForceFinish`, it has undone what its
/// step applied and stopped its step routine, and it ignores every later call and callback.
class UITutorial final : public Object, public IDisposable {
public:
    static constexpr const char* TUTORIAL_DATA_PATH_ROOT = "UITutorialData/";
    static constexpr int SORTINGORDER_HIGHLIGHT = 32100;
    static constexpr int SORTINGORDER_NORMAL = 0;
    static constexpr const char* HIGHLIGHT_RESOURCE = "UI/New/InGameTutorial/UITutorialHighlight";

    /// Joins the scene stack's transitions, so that steps may finish and start with them.
    explicit UITutorial(TutorialType type);
    ~UITutorial() override;

    /// Loads the built-in data set "UITutorialData/" + name and stands at its first step; a name that loads nothing
    /// leaves it without a sequence (`HasSequence`).
    void Initialize(std::string tutorialDataFileName);
    /// Destroys the overlay and leaves the scene stack's transitions; undoes a shown step first.
    void Dispose() override;

    /// Shows the step at the index, its highlight on or under `targetSceneNode` where it needs one. Nothing while a
    /// step routine runs.
    void StartCurrentStep(Handle<Transform> targetSceneNode = {});
    /// Undoes the shown step and goes on to the next, which starts at once when it says so. Nothing while a step
    /// routine runs.
    void FinishCurrentStep();
    /// Finishes the step and starts the next.
    void ForwardStep();
    /// Ends the whole tutorial now.
    void ForceFinish();
    /// Moves the index on, and nothing else.
    void Next() { ++m_CurrentStep; }
    void ProceedTutorialStep() { m_TutorialStep = static_cast<TutorialStep>(ToNumber(m_TutorialStep) + 1); }

    bool HasSequence() const { return static_cast<bool>(m_HighlightSequence); }
    bool IsRunning() const;
    bool IsEnded() const { return m_IsEnded; }
    /// The step at the index is a dialog, or a confirming highlight.
    bool IsCurrentDialogStep() const;
    bool IsAutoProceedNextStepCurrentStep() const;
    bool CurrentStepIsAutoFinishOnSceneChange() const;
    bool CurrentStepIsAutoStartOnSceneChange() const;
    /// The data set's name is that.
    bool IsActive(std::string_view tutorialName) const { return m_CurrentTutorialName == tutorialName; }
    /// Of the shown step when it is a highlight, gamepad highlight or wait step; `None` otherwise.
    UITutorialStep CurrentStep() const;
    /// Of the shown step; none between steps.
    std::optional<TutorialHighlightType> CurrentType() const;
    /// Of the step at the index when it is a highlight step; `None` otherwise.
    UITutorialStep CurrentWaitStep() const;
    bool IsShowTutorialStep() const { return m_IsShowTutorialStep; }
    int CurrentStepIndex() const { return m_CurrentStep; }
    TutorialType GetTutorialType() const { return m_TutorialType; }
    TutorialStep GetTutorialStep() const { return m_TutorialStep; }
    const std::string& CurrentTutorialName() const { return m_CurrentTutorialName; }
    const Ptr<TutorialHighlight>& HighlightSequence() const { return m_HighlightSequence; }

    /// With true, only the buttons that the step at the index names stay usable on a gamepad; with false, all are.
    void SetActiveOutGameUIGamePadAction(bool isInTutorial);
    /// Lifts the gamepad guide and shows only the buttons of the step at the index. For the gamepad cursor's set-up
    /// during a tutorial.
    static void SetCurrentTutorialEnableGamePadButtonState();
    void SetActiveArrow(bool isActive);

    /// Asked before each step starts, with its index: false keeps it from starting.
    Func<bool(int)> onStartTutorialStep;
    /// A highlight or gamepad highlight step has started.
    Action<UITutorialStep> onStartHighlightStep;
    /// The step of that index has finished.
    Action<int> onEndTutorialStep;
    /// The sequence is over or cannot go on. Raised once.
    Action<> onEndTutorial;

private:
    /// One node that a highlight step concerns.
    struct TutorialElementInfo {
        UITutorialType Type = UITutorialType::Highlight;
        int Priority = 0;
        bool IsNaviTarget = false;
        Handle<Transform> Transform;
        Handle<Selectable> Selectable;
        Handle<ScrollRect> DragHandler;
        bool IsValid = false;
        /// What applying it added, for the undoing.
        Handle<Canvas> AddedCanvas;
        Handle<GraphicRaycaster> AddedRaycaster;
        bool IsApplied = false;
    };
    /// One canvas or particle renderer under a lifted node, and the order it had.
    struct SortingOrderOffset {
        Handle<Component> Target;
        int m_OriginalOffset = 0;
        void ApplyOffset(int offset) const;
    };

    static TutorialElementInfo ElementFromNode(UITutorialType type, int priority, const Handle<Transform>& node);
    const TutorialHighlightSingleData* StepAt(int index) const;
    const TutorialHighlightSingleData* StepAtIndex() const { return StepAt(m_CurrentStep); }
    static bool IsSameShown(const TutorialHighlightSingleData* shown, std::string TutorialHighlightSingleData::* key,
                            const TutorialHighlightSingleData& step);

    void StartCurrentStepInternal();
    /// False when the step ended the tutorial or waits for more; true when it proceeds by itself.
    bool RunStep(const TutorialHighlightSingleData& step);
    void RunDialog(const TutorialHighlightSingleData& step);
    bool RunSceneEvent(const TutorialHighlightSingleData& step);
    Routine WaitSceneRoutine(std::string sceneName);
    Routine UninteractableRoutine(float seconds);
    void RunPlayEpisode(const TutorialHighlightSingleData& step);
    void RunPushScene(const TutorialHighlightSingleData& step);
    void RunHighlight(const TutorialHighlightSingleData& step);
    void RunHighlightGamePad(const TutorialHighlightSingleData& step);
    void OnDialogFinish(bool isAutoProceed);
    void OnEpisodeComplete(bool doSystemFade);
    void StartStepRoutine(Routine routine);
    void StopStepRoutine();
    void FinishStepRoutine();

    void CollectElements(UITutorialStep step);
    /// False when a record ended the tutorial.
    bool SetTutorialNodesInfo();
    bool ApplyHighlight(TutorialElementInfo& record);
    void CollectSortingTargets(const Handle<Transform>& node);
    void SetHighlightSortingOrder(int order);
    void PauseOnRequest();
    void ResumeOnResponse();
    void ListenToRequests();
    void LockInput();
    void LiftPadInput(const TutorialHighlightSingleData& step);

    /// Undoes what the shown step applied, whatever its type: locks, nodes, orders, listeners, the overlay.
    void UndoStepEffects();
    void End();
    void EnsureOverlay();

    Ptr<TutorialHighlight> m_HighlightSequence;
    std::string m_CurrentTutorialName;
    int m_CurrentStep = 0;
    std::optional<TutorialHighlightSingleData> m_CurrentStepData;
    std::vector<TutorialElementInfo> m_NodesInfo;
    TutorialType m_TutorialType{};
    TutorialStep m_TutorialStep = TutorialStep::Step0;
    bool m_IsShowTutorialStep = false;

    Handle<Transform> m_CurrentTargetSceneNode;
    RoutineHandle m_Coroutine;
    /// A step routine holds the step from its start until it finishes the step.
    bool m_IsStepRoutine = false;
    int m_RoutineGeneration = 0;
    Ptr<TutorialAutoProceedController> m_AutoProceedSceneController;
    Ptr<LockHandle> m_HighlightInputLock;
    Ptr<LockHandle> m_DialogInputLock;
    Ptr<LockHandle> m_EpisodeUILock;
    std::vector<SortingOrderOffset> m_SortingOrderOffsetTargets;
    Handle<Canvas> m_PadInputCanvas;
    std::vector<Subscription> m_RequestListeners;
    bool m_IsOverlayShown = false;
    bool m_IsUnmovable = false;
    bool m_IsGamePadRestricted = false;
    bool m_IsQuestGoalDisabled = false;
    bool m_IsEnded = false;
    bool m_IsDisposed = false;
};

} // namespace Velk
