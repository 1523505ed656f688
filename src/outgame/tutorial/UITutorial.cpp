/*
 * Plays a scripted tutorial over the game UI: it walks a loaded sequence by index, applies a
 * step's effects and takes them back when the step is finished. StartCurrentStep leads to RunStep,
 * which picks a handler by type; FinishCurrentStep undoes the effects, advances the index and may
 * start the next step. Some steps finish themselves through a routine, a dialog callback or an
 * episode, while others stay until a caller finishes them. Handlers record what they changed in
 * members and UndoStepEffects reads those, so a new effect needs both halves.
 */
#include "outgame/tutorial/UITutorial.h"

#include "app/input/InputManager.h"
#include "app/input/actions/ActionMaps.h"
#include "app/input/actions/TemporaryGamepadActions.h"
#include "app/input/pad/GamePadControlUI.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "engine/content/JsonSerializer.h"
#include "engine/content/Resources.h"
#include "engine/input/actions/InputAction.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Selectable.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "net/session/NetworkManager.h"
#include "outgame/tutorial/TutorialAutoProceedController.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorialElement.h"
#include "outgame/tutorial/UITutorialHighlight.h"

namespace Velk {
namespace {

constexpr const char* OPEN_TUTORIAL_DIALOG = "OPEN_TUTORIAL_DIALOG";
constexpr float EPISODE_FADE_IN_TIME = 0.5f;

Handle<RectTransform> SceneUIRoot() {
    return UIManager::IsValid() ? UIManager::I()->SceneUIRoot() : nullptr;
}

// The overlay is held by UIManager and not by the tutorial, so it can be missing at any call;
// callers test the handle each time.
Handle<UITutorialHighlight> Overlay() {
    return UIManager::IsValid() ? UIManager::I()->TutorialHighlight : nullptr;
}

Handle<UIPadInput> PadInput() {
    const Ptr<UIPadInputController> controller = UIPadInputController::Find();
    return controller ? controller->GetUIPadInput() : nullptr;
}

Ptr<TutorialController> Controller() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

void DispatchToInGame(InGameScene::Event event) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event);
}

/// The first active node of that name in the hierarchy, depth first.
Handle<Transform> FindActiveByName(const Handle<Transform>& node, std::string_view name) {
    // An inactive node hides its whole subtree from the search. The node itself must not be null.
    if (!node->GetSceneObject()->IsActiveInHierarchy())
        return nullptr;
    if (node->GetSceneObject()->Name() == name)
        return node;
    for (int index = 0; index < node->ChildCount(); ++index)
        if (const Handle<Transform> found = FindActiveByName(node->GetChild(index), name))
            return found;
    return nullptr;
}

/// Searches the scene UI's screens from the top-most down, and picks among same-named siblings by `Index`.
Handle<Transform> FindFromBehind(const TutorialDynamicObjectInfo& info) {
    const Handle<RectTransform> root = SceneUIRoot();
    if (!root)
        return nullptr;
    Handle<Transform> found;
    // Later children are tried first, and the loop stops at the first screen that holds an active
    // node of that name.
    for (int child = root->ChildCount() - 1; child >= 0 && !found; --child)
        found = FindActiveByName(root->GetChild(child), info.SceneObjectName);
    if (!found || !found->Parent())
        return found;
    // Index counts only active siblings with the same name. With children Cell (inactive), Cell,
    // Icon, Cell and Index 1, the first Cell is skipped, the second takes 0, Icon is skipped and
    // the last takes 1 and is returned. An Index beyond the matches, say 5, falls back to the
    // first node found.
    int index = 0;
    const Handle<Transform> parent = found->Parent();
    for (int sibling = 0; sibling < parent->ChildCount(); ++sibling) {
        const Handle<Transform> candidate = parent->GetChild(sibling);
        if (!candidate->GetSceneObject()->IsActiveInHierarchy() ||
            candidate->GetSceneObject()->Name() != info.SceneObjectName)
            continue;
        if (index++ == info.Index)
            return candidate;
    }
    return found;
}

/// The actions that a gamepad button stands for.
std::vector<Ptr<InputAction>> ActionsOf(GamePadIconType icon) {
    // An empty list means that the icon has no action to switch. Entries can also be null, where
    // the temporary actions do not exist, so users of the list must test each one.
    if (!InputManager::IsValid())
        return {};
    const OutGameUIActions& out = InputManager::I()->OutGameUI();
    const Ptr<TemporaryGamepadActions>& temporary = InputManager::I()->GetTemporaryGamepadActions();
    using enum GamePadIconType;
    switch (icon) {
    case A:
        return {out.Submit()};
    case B:
        return {out.Cancel(), temporary ? temporary->ButtonSouth : nullptr};
    case X:
        return {out.X()};
    case Y:
        return {out.Y()};
    case LB:
        return {out.LB()};
    case RB:
        return {out.RB()};
    case View:
        return {out.View()};
    case LT:
        return {out.LT()};
    case RT:
        return {out.RT()};
    case Menu:
        return {temporary ? temporary->Menu : nullptr, out.Menu(), InputManager::I()->InGameUI().Menu()};
    case LeftStick:
        return {out.LeftStick()};
    case RightStick:
        return {out.RightStick()};
    case DPadUp:
        return {out.DPadUp()};
    case DPadDown:
        return {out.DPadDown()};
    case DPadLeft:
        return {out.DPadLeft()};
    case DPadRight:
        return {out.DPadRight()};
    case DPadUpDown:
        // Combined icons share actions with the single ones: this one and DPadUp both reach
        // out.DPadUp(). When a caller switches icon after icon, the last one visited decides the
        // state of a shared action.
        return {out.DPadUp(), out.DPadDown()};
    case DPadLeftRight:
        return {out.DPadLeft(), out.DPadRight()};
    case None:
    case LeftStickButton:
    case RightStickButton:
        return {};
    }
    return {};
}

void SetActionsEnabled(GamePadIconType icon, bool enabled) {
    for (const Ptr<InputAction>& action : ActionsOf(icon)) {
        if (!action)
            continue;
        if (enabled)
            action->Enable();
        else
            action->Disable();
    }
}

// The quest goal action is not in the list of any icon, so it needs its own switch and its own
// flag, m_IsQuestGoalDisabled, to be undone.
void SetQuestGoalEnabled(bool enabled) {
    if (!InputManager::IsValid())
        return;
    const Ptr<InputAction>& action = InputManager::I()->InGameUI().QuestGoal();
    if (enabled)
        action->Enable();
    else
        action->Disable();
}

/// A scene event's or pushed screen's parameter: none without a class name. Throws for a class that is none, or
/// JSON that does not fit it.
Value BuildParam(const TutorialHighlightSingleData& step) {
    if (step.ParamJsonClassName.empty())
        return {};
    const TypeInfo* type = TypeRegistry::Find(step.ParamJsonClassName);
    if (!type || !type->CanCreate())
        throw ArgumentException("no registered class " + step.ParamJsonClassName);
    const Ptr<Object> param = type->Create();
    // With a class name but no JSON, the parameter is the object just as it was created.
    if (!step.ParamJson.empty())
        ReadJson(Json::Parse(step.ParamJson), *param);
    return Value(param);
}

} // namespace

// A name that is not in the enum gives None, and CollectElements marks the elements it finds for
// None as not valid, so a misspelt step name highlights no authored element.
UITutorialStep ParseUITutorialStep(std::string_view name) {
    return ParseEnum<UITutorialStep>(name).value_or(UITutorialStep::None);
}

// Life

UITutorial::UITutorial(TutorialType type)
    : m_TutorialType(type), m_AutoProceedSceneController(Make<TutorialAutoProceedController>(Weak<UITutorial>(this))) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->AddComponent(m_AutoProceedSceneController);
}

UITutorial::~UITutorial() = default;

void UITutorial::Initialize(std::string tutorialDataFileName) {
    const Ptr<TutorialHighlightDataSet> data =
        Resources::Load<TutorialHighlightDataSet>(TUTORIAL_DATA_PATH_ROOT + tutorialDataFileName);
    // Missing data returns before any member is touched. With no sequence loaded,
    // StartCurrentStepInternal has nothing to run and IsRunning is false.
    if (!data)
        return;
    m_CurrentTutorialName = std::move(tutorialDataFileName);
    m_HighlightSequence = data->GetSequenceData();
    EnsureOverlay();
    m_CurrentStep = 0;
}

// Builds the overlay once: if UIManager already holds one it is reused, and after Dispose has
// cleared that handle the next call builds a new one.
void UITutorial::EnsureOverlay() {
    const Handle<RectTransform> root = SceneUIRoot();
    if (!root || Overlay())
        return;
    const Ptr<SceneObject> layout = Resources::Load<SceneObject>(HIGHLIGHT_RESOURCE);
    if (!layout)
        return;
    const Handle<SceneObject> overlay = Instantiate(Handle<SceneObject>(layout), root);
    if (const Handle<RectTransform> rect = overlay->GetComponent<RectTransform>()) {
        rect->SetLocalScale({1, 1, 1});
        rect->SetLocalPosition({});
        // Anchors at opposite corners with a zero size delta stretch the overlay over the whole
        // root, whatever the root's size.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({});
    }
    // UIManager needs no test here, because the root above could only come from a valid one.
    UIManager::I()->TutorialHighlight = overlay->GetComponent<UITutorialHighlight>();
}

void UITutorial::Dispose() {
    // The exchange makes a second call do nothing. Dispose still has work after End, since End
    // leaves the overlay and the scene component in place.
    if (std::exchange(m_IsDisposed, true))
        return;
    // Setting the flag here, without calling End, means that disposing a running tutorial does not
    // raise onEndTutorial, and a later End returns at once.
    m_IsEnded = true;
    StopStepRoutine();
    UndoStepEffects();
    if (const Handle<UITutorialHighlight> overlay = Overlay()) {
        Destroy(overlay->GetSceneObject());
        UIManager::I()->TutorialHighlight = nullptr;
    }
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->RemoveComponent(m_AutoProceedSceneController);
}

void UITutorial::End() {
    // The flag is set before anything is undone, so callbacks that come back into the tutorial
    // meanwhile find it ended, and onEndTutorial is raised at most once.
    if (std::exchange(m_IsEnded, true))
        return;
    StopStepRoutine();
    UndoStepEffects();
    m_CurrentStepData.reset();
    m_IsShowTutorialStep = false;
    onEndTutorial.Invoke();
}

void UITutorial::ForceFinish() {
    End();
}

// Queries

const TutorialHighlightSingleData* UITutorial::StepAt(int index) const {
    return m_HighlightSequence ? m_HighlightSequence->GetHighlightData(index) : nullptr;
}

bool UITutorial::IsRunning() const {
    // Goes by the index alone and does not consult m_IsEnded. With three steps, indices 0 to 2
    // count as running and 3 does not.
    return m_HighlightSequence && m_CurrentStep < m_HighlightSequence->HighlightDataCount();
}

bool UITutorial::IsCurrentDialogStep() const {
    const TutorialHighlightSingleData* step = StepAtIndex();
    return step && (step->HighlightType == TutorialHighlightType::Dialog || step->isConfirmHighlight);
}

bool UITutorial::IsAutoProceedNextStepCurrentStep() const {
    const TutorialHighlightSingleData* step = StepAtIndex();
    return step && step->isAutoProceedNextStep;
}

bool UITutorial::CurrentStepIsAutoFinishOnSceneChange() const {
    // The flag on the step is not enough: it counts only for highlight steps and scene events. The
    // auto-start test below accepts a different set of types.
    const TutorialHighlightSingleData* step = StepAtIndex();
    return step && step->IsAutoFinishOnSceneChange &&
           (step->IsHighlight() || step->HighlightType == TutorialHighlightType::SceneEvent);
}

bool UITutorial::CurrentStepIsAutoStartOnSceneChange() const {
    const TutorialHighlightSingleData* step = StepAtIndex();
    return step && step->IsAutoStartOnSceneChange &&
           (step->IsHighlight() || step->HighlightType == TutorialHighlightType::Dialog ||
            step->HighlightType == TutorialHighlightType::UninteractableForSecond);
}

UITutorialStep UITutorial::CurrentStep() const {
    // Reads the step that is shown, not the one at the index, so the answer is None before a step
    // starts and again once it has finished. Types other than highlights and Wait also give None.
    if (!m_CurrentStepData ||
        !(m_CurrentStepData->IsHighlight() || m_CurrentStepData->HighlightType == TutorialHighlightType::Wait))
        return UITutorialStep::None;
    return m_CurrentStepData->GetStep();
}

std::optional<TutorialHighlightType> UITutorial::CurrentType() const {
    return m_CurrentStepData ? std::optional(m_CurrentStepData->HighlightType) : std::nullopt;
}

UITutorialStep UITutorial::CurrentWaitStep() const {
    const TutorialHighlightSingleData* step = StepAtIndex();
    return step && step->HighlightType == TutorialHighlightType::Highlight ? step->GetStep() : UITutorialStep::None;
}

bool UITutorial::IsSameShown(const TutorialHighlightSingleData* shown, std::string TutorialHighlightSingleData::* key,
                             const TutorialHighlightSingleData& step) {
    // The key is a pointer to member, so one test serves the dialog, event, scene, episode and
    // push names. With nothing shown the answer is false and the step runs in full.
    return shown && shown->*key == step.*key;
}

// Starting a step

void UITutorial::StartCurrentStep(Handle<Transform> targetSceneNode) {
    // While a routine is waiting, a start from elsewhere is ignored, and the target node passed
    // with it is dropped too.
    if (m_IsEnded || m_IsStepRoutine)
        return;
    m_CurrentTargetSceneNode = std::move(targetSceneNode);
    StartCurrentStepInternal();
}

void UITutorial::StartCurrentStepInternal() {
    // Goes round again only when RunStep reports a scene event that has already finished itself.
    // If steps 0 and 1 are such events, step 2 is a dialog and none is marked StartImmediately,
    // one call runs all three and then returns.
    while (!m_IsEnded) {
        // The hook may refuse a step by returning false. It is asked again on each pass, so it
        // sees every index that the loop reaches.
        if (onStartTutorialStep && !onStartTutorialStep(m_CurrentStep))
            return;
        if (!m_HighlightSequence)
            return;
        const TutorialHighlightSingleData* at = StepAtIndex();
        // An index with no step is the normal way past the end of the sequence, and it ends the
        // tutorial.
        if (!at) {
            End();
            return;
        }
        // A copy, because handlers and the callbacks they trigger can finish the step or end the
        // tutorial while its data is still being read.
        const TutorialHighlightSingleData step = *at;
        if (!RunStep(step) || m_IsEnded)
            return;
    }
}

bool UITutorial::RunStep(const TutorialHighlightSingleData& step) {
    // The same-name tests look at the step shown before this one; the step becomes the shown one first, so that a
    // step that finishes inside its own start finds itself shown.
    const std::optional<TutorialHighlightSingleData> shown = std::exchange(m_CurrentStepData, step);
    const TutorialHighlightSingleData* previous = shown ? &*shown : nullptr;
    m_IsShowTutorialStep = true;
    using enum TutorialHighlightType;
    switch (step.HighlightType) {
    case Highlight:
        // FinishCurrentStep clears the shown step, so a match here means that the same step was
        // started again without being finished. Its effects are already in place and must not be
        // applied twice.
        if (!previous || previous->Step != step.Step)
            RunHighlight(step);
        break;
    case Dialog:
        if (!IsSameShown(previous, &TutorialHighlightSingleData::DialogName, step))
            RunDialog(step);
        break;
    case SceneEvent:
        if (!IsSameShown(previous, &TutorialHighlightSingleData::EventName, step) && !RunSceneEvent(step))
            return false;
        // Without auto-proceed the event's step stays shown after the dispatch, until something
        // calls FinishCurrentStep.
        if (m_IsEnded || !step.isAutoProceedNextStep)
            return false;
        FinishCurrentStep();
        return true;
    case WaitScene:
        // An empty name tells the routine to finish without waiting, which is what a repeated
        // start for the same scene gets.
        StartStepRoutine(WaitSceneRoutine(
            IsSameShown(previous, &TutorialHighlightSingleData::SceneName, step) ? std::string() : step.SceneName));
        return false;
    case UninteractableForSecond:
        StartStepRoutine(UninteractableRoutine(step.uninteractableTime));
        return false;
    case PlayEpisode:
        if (!IsSameShown(previous, &TutorialHighlightSingleData::EpisodeName, step))
            RunPlayEpisode(step);
        break;
    case PushScene:
        if (!IsSameShown(previous, &TutorialHighlightSingleData::PushSceneName, step))
            RunPushScene(step);
        break;
    case HighlightGamePad:
        if (!previous || previous->Step != step.Step)
            RunHighlightGamePad(step);
        break;
    case Wait:
        break;
    }
    // This lies outside the repeat tests above, so listeners are told on a repeated start as well.
    // A handler that ended the tutorial leaves them untold.
    if (!m_IsEnded && step.IsHighlight())
        onStartHighlightStep.Invoke(step.GetStep());
    return false;
}

void UITutorial::RunDialog(const TutorialHighlightSingleData& step) {
    // Current touches are released before the lock is taken. OnDialogFinish gives the lock back,
    // or UndoStepEffects does if the tutorial ends first.
    if (step.IsInputLock && InputManager::IsValid()) {
        InputManager::I()->Untouch();
        m_DialogInputLock = InputManager::I()->InputLock();
    }
    const auto param = Make<InGameTutorialDialogScene::SceneParam>();
    param->assetName = step.DialogName;
    // The callback runs after this method has returned, so it captures the flag by value and not
    // the step, which is a reference.
    const bool isAutoProceed = step.isAutoProceedNextStep;
    param->onFinish = {this, [this, isAutoProceed] { OnDialogFinish(isAutoProceed); }};
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(OPEN_TUTORIAL_DIALOG, Value(param));
}

void UITutorial::OnDialogFinish(bool isAutoProceed) {
    // The lock goes back before the ended test, so a dialog that closes late still releases it.
    if (const Ptr<LockHandle> lock = std::exchange(m_DialogInputLock, nullptr))
        lock->Dispose();
    if (m_IsEnded)
        return;
    FinishCurrentStep();
    // Without auto-proceed the next step begins here only if it is marked StartImmediately,
    // through FinishCurrentStep.
    if (isAutoProceed)
        StartCurrentStep();
}

bool UITutorial::RunSceneEvent(const TutorialHighlightSingleData& step) {
    Value param;
    try {
        param = BuildParam(step);
    } catch (const std::exception& error) {
        // A parameter that cannot be built ends the tutorial, since the event it belongs to cannot
        // be sent.
        VELK_LOG_ERROR(VelkLog::UI(), "The tutorial {0} cannot build the parameter of {1}: {2}", m_CurrentTutorialName,
                       step.EventName, error.what());
        End();
        return false;
    }
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(step.EventName, param);
    // Handlers of the event run before this test and may end the tutorial, in which case the pad
    // is left alone.
    if (m_IsEnded)
        return false;
    if (step.IsChangeUIPadInputState)
        if (const Handle<UIPadInput> pad = PadInput())
            (void)pad->SetTutorialState(std::nullopt, GamePadIconType::None);
    return true;
}

// The name is taken by value so that it lives in the coroutine's frame; the wait condition holds a
// reference to it across suspensions.
Routine UITutorial::WaitSceneRoutine(std::string sceneName) {
    if (!sceneName.empty())
        co_await WaitUntil([&sceneName] {
            const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
            const Handle<SceneManagement::GameScene> top = scenes ? scenes->PeekScene() : nullptr;
            return top && top->GetTypeInfo().FullName() == sceneName;
        });
    // The screen can be on top while the scene manager is still busy, so the step finishes only
    // once that has settled too.
    if (!sceneName.empty())
        co_await WaitWhile([] { return AppGameSceneManager::I() && AppGameSceneManager::I()->IsBusy(); });
    FinishStepRoutine();
}

Routine UITutorial::UninteractableRoutine(float seconds) {
    if (const Handle<UITutorialHighlight> overlay = Overlay()) {
        overlay->ShowInputBlockPanel(false);
        // Marks the overlay as in use, so that UndoStepEffects hides it if the tutorial ends
        // during the wait. The flag is cleared after the normal hide, which keeps the undo from
        // hiding it again.
        m_IsOverlayShown = true;
    }
    co_await WaitSeconds(seconds);
    if (const Handle<UITutorialHighlight> overlay = Overlay())
        overlay->HideInputBlockPanel();
    m_IsOverlayShown = false;
    FinishStepRoutine();
}

void UITutorial::StartStepRoutine(Routine routine) {
    if (!GameManager::IsValid())
        return;
    // A routine may run to its end inside StartRoutine and start the next step's routine from
    // there. If this call takes generation 4 and the nested one takes 5, the nested handle is
    // already stored when control returns; 4 no longer matches, so the finished routine's handle
    // does not replace it.
    const int generation = ++m_RoutineGeneration;
    m_IsStepRoutine = true;
    const RoutineHandle started = GameManager::I()->StartRoutine(std::move(routine));
    // A routine that has already ended, or a later step's that it started, keeps its own place.
    if (generation == m_RoutineGeneration && m_IsStepRoutine)
        m_Coroutine = started;
}

void UITutorial::StopStepRoutine() {
    m_Coroutine.Stop();
    m_Coroutine = nullptr;
    m_IsStepRoutine = false;
    // Raising the generation makes a StartStepRoutine call that is still on the stack discard its
    // handle.
    ++m_RoutineGeneration;
}

void UITutorial::FinishStepRoutine() {
    // The flag must be cleared first: both FinishCurrentStep and StartCurrentStep return at once
    // while it is set, and the tutorial would stay on this step.
    m_IsStepRoutine = false;
    m_Coroutine = nullptr;
    if (m_IsEnded)
        return;
    FinishCurrentStep();
    // If the finish has already started the next step because of StartImmediately, this start
    // meets the repeat tests in RunStep.
    StartCurrentStep();
}

void UITutorial::RunPlayEpisode(const TutorialHighlightSingleData& step) {
    // The UI stays locked from here until the episode is about to begin. OnEpisodeComplete also
    // releases the lock, for the case that the before-episode callback never ran.
    if (UIManager::IsValid())
        m_EpisodeUILock = UIManager::I()->HandleLock();
    if (const Ptr<TutorialController> controller = Controller())
        controller->Pause();
    const auto episode = Make<EpisodeParameter>(step.EpisodeName, false);
    episode->OnBeforeEpisode({this, [this](Ptr<EpisodeBeforeParam>) -> Routine {
                                  if (const Ptr<LockHandle> lock = std::exchange(m_EpisodeUILock, nullptr))
                                      lock->Dispose();
                                  return {};
                              }});
    const bool keepFade = step.KeepFade;
    episode->OnAfterEpisode({this, [keepFade](Ptr<EpisodeAfterParam> after) -> Routine {
                                 after->Episode.ImmediateKeepFade = keepFade;
                                 return {};
                             }});
    if (step.DoSystemFade)
        episode->SetTransition(step.StartTransition, step.EndTransition);
    else
        episode->SetTransition(EpisodeTransitionType::None, EpisodeTransitionType::None);
    const bool doSystemFade = step.DoSystemFade;
    if (!EpisodeManager::IsValid() || !GameManager::IsValid()) {
        // With nothing to play the episode, the step completes at once, so the tutorial does not
        // wait for a callback that cannot come.
        OnEpisodeComplete(doSystemFade);
        return;
    }
    // The lambda captures nothing and takes its values as parameters, because parameters are kept
    // in the coroutine's frame while captures would go with the temporary lambda. The Ptr also
    // keeps the tutorial alive until the episode is over.
    GameManager::I()->StartRoutine([](Ptr<UITutorial> tutorial, Ptr<EpisodeParameter> parameter, bool fade) -> Routine {
        co_await EpisodeManager::I()->Play(parameter);
        tutorial->OnEpisodeComplete(fade);
    }(this, episode, doSystemFade));
}

void UITutorial::OnEpisodeComplete(bool doSystemFade) {
    if (const Ptr<LockHandle> lock = std::exchange(m_EpisodeUILock, nullptr))
        lock->Dispose();
    if (m_IsEnded)
        return;
    if (const Ptr<TutorialController> controller = Controller())
        controller->Resume();
    FinishCurrentStep();
    StartCurrentStep();
    // The fade-in comes after the next step has been started, so that step's setup begins behind
    // the fade.
    if (doSystemFade && UIManager::IsValid() && UIManager::I()->Fade())
        UIManager::I()->Fade()->In({}, EPISODE_FADE_IN_TIME);
}

void UITutorial::RunPushScene(const TutorialHighlightSingleData& step) {
    const TypeInfo* type = nullptr;
    Value param;
    try {
        type = TypeRegistry::Find(step.PushSceneName);
        // The name comes from data, so it must resolve to a registered type that is a GameScene.
        // Otherwise the tutorial ends before anything is pushed.
        if (!type || !type->IsA(TypeOf<SceneManagement::GameScene>()))
            throw ArgumentException("no registered screen " + step.PushSceneName);
        param = BuildParam(step);
    } catch (const std::exception& error) {
        VELK_LOG_ERROR(VelkLog::UI(), "The tutorial {0} cannot push {1}: {2}", m_CurrentTutorialName,
                       step.PushSceneName, error.what());
        End();
        return;
    }
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Push(*type, std::move(param));
}

// Highlight steps

UITutorial::TutorialElementInfo UITutorial::ElementFromNode(UITutorialType type, int priority,
                                                            const Handle<Transform>& node) {
    TutorialElementInfo record{.Type = type, .Priority = priority};
    // A search that found nothing still yields a record, but one without a node, which the apply
    // loop passes over.
    if (!node)
        return record;
    record.Transform = node;
    record.Selectable = node->GetComponent<Selectable>();
    record.DragHandler = node->GetComponent<ScrollRect>();
    switch (type) {
    case UITutorialType::Highlight:
    case UITutorialType::NaviArrowTarget:
        record.IsValid = true;
        break;
    // Dynamic targets count only if they carry the component that the effect switches: a
    // Selectable for interaction, a ScrollRect for scrolling.
    case UITutorialType::DisableInteract:
        record.IsValid = static_cast<bool>(record.Selectable);
        break;
    case UITutorialType::DisableScroll:
        record.IsValid = static_cast<bool>(record.DragHandler);
        break;
    }
    return record;
}

void UITutorial::CollectElements(UITutorialStep step) {
    const Handle<RectTransform> root = SceneUIRoot();
    if (!root)
        return;
    for (const Handle<UITutorialElement>& element : root->GetComponentsInChildren<UITutorialElement>()) {
        if (element->GetTransform() == root || element->Step() != step)
            continue;
        TutorialElementInfo record = ElementFromNode(element->Type(), element->Priority(), element->GetTransform());
        // Replaces the component test made by ElementFromNode. An authored DisableInteract element
        // without a Selectable is therefore valid here, which is why SetTutorialNodesInfo tests
        // the handles again.
        record.IsValid = element->Step() != UITutorialStep::None;
        m_NodesInfo.push_back(std::move(record));
    }
}

void UITutorial::RunHighlight(const TutorialHighlightSingleData& step) {
    m_NodesInfo.clear();
    CollectElements(step.GetStep());
    // The position in the list becomes the priority, so dynamic objects are applied in the order
    // in which the data lists them.
    for (std::size_t index = 0; index < step.DisableDynamicSelectables.size(); ++index)
        m_NodesInfo.push_back(ElementFromNode(UITutorialType::DisableInteract, static_cast<int>(index),
                                              FindFromBehind(step.DisableDynamicSelectables[index])));
    for (std::size_t index = 0; index < step.HighlightDynamicObjects.size(); ++index)
        m_NodesInfo.push_back(ElementFromNode(UITutorialType::Highlight, static_cast<int>(index),
                                              FindFromBehind(step.HighlightDynamicObjects[index])));

    Handle<Transform> arrowTarget;
    if (step.NaviArrowEnabled && step.NaviArrowPosData.Type == PositionData::PositionType::Relative) {
        if (step.NaviArrowPosData.Target.SceneObjectName.empty()) {
            const auto isTarget = [](const TutorialElementInfo& record) {
                return record.Type == UITutorialType::NaviArrowTarget;
            };
            // With no target named, the arrow needs exactly one authored arrow element. None or
            // two leave the target empty, and the tutorial ends below.
            if (std::ranges::count_if(m_NodesInfo, isTarget) == 1)
                arrowTarget = std::ranges::find_if(m_NodesInfo, isTarget)->Transform;
        } else {
            arrowTarget = FindFromBehind(step.NaviArrowPosData.Target);
        }
        if (!arrowTarget) {
            VELK_LOG_WARNING(VelkLog::UI(), "The tutorial {0} finds no arrow target for {1}", m_CurrentTutorialName,
                             step.Step);
            End();
            return;
        }
    }
    // A false result means that End has already run and undone everything, so no further effect
    // may be added.
    if (!SetTutorialNodesInfo())
        return;
    if (step.IsInputLock)
        LockInput();
    // Flags such as this one and m_IsUnmovable are set next to the effect they stand for.
    // UndoStepEffects goes by them alone, so an effect without its flag would outlast the step.
    m_IsGamePadRestricted = true;
    SetActiveOutGameUIGamePadAction(true);
    if (const Handle<UITutorialHighlight> overlay = Overlay()) {
        overlay->ShowHighlight(UITutorialHighlightInfo(step, arrowTarget));
        m_IsOverlayShown = true;
    }
    if (step.IsDisableVirtualStick) {
        m_IsUnmovable = true;
        DispatchToInGame(InGameScene::Event::IntoUnMovableScene);
    }
    if (GameManager::IsStandaloneWin())
        LiftPadInput(step);
    ListenToRequests();
}

void UITutorial::RunHighlightGamePad(const TutorialHighlightSingleData& step) {
    m_NodesInfo.clear();
    const Handle<UIPadInput> pad = PadInput();
    // Setting the state also returns the guide's node. Without it there is nothing to point at,
    // and the tutorial ends before any action is disabled.
    const Handle<Transform> target = pad ? pad->SetTutorialState(std::nullopt, step.TargetGamePadIcon) : nullptr;
    if (!target) {
        VELK_LOG_WARNING(VelkLog::UI(), "The tutorial {0} finds no gamepad guide for {1}", m_CurrentTutorialName,
                         step.Step);
        End();
        return;
    }
    // Only with a background are the buttons for the target key lifted above the overlay;
    // otherwise no node is changed.
    if (step.HasBackground) {
        if (const Handle<RectTransform> root = SceneUIRoot())
            for (const Handle<UIGamePadSpecificButton>& button :
                 root->GetComponentsInChildren<UIGamePadSpecificButton>())
                if (button->Key() == step.TargetGamePadIcon)
                    m_NodesInfo.push_back(ElementFromNode(UITutorialType::Highlight, 0, button->GetTransform()));
        if (!SetTutorialNodesInfo())
            return;
    }
    if (const Handle<UITutorialHighlight> overlay = Overlay()) {
        overlay->ShowHighlightAtEndOfFrame(UITutorialHighlightInfo(step, target));
        m_IsOverlayShown = true;
    }
    if (step.IsInputLock)
        LockInput();
    m_IsGamePadRestricted = true;
    // The target's button is enabled even when the step's own list leaves it out; other buttons
    // need to be in that list.
    for (const GamePadIconType icon : EnumValues<GamePadIconType>())
        SetActionsEnabled(icon, icon == step.TargetGamePadIcon || step.EnableGamePadButton.IsEnable(icon));
    m_IsQuestGoalDisabled = true;
    SetQuestGoalEnabled(false);
    ListenToRequests();
}

void UITutorial::LockInput() {
    if (!InputManager::IsValid())
        return;
    InputManager::I()->Untouch();
    m_HighlightInputLock = InputManager::I()->InputLock();
}

void UITutorial::LiftPadInput(const TutorialHighlightSingleData& step) {
    const Handle<UIPadInput> pad = PadInput();
    if (!pad)
        return;
    if (const Handle<Canvas> canvas = pad->GetComponent<Canvas>()) {
        canvas->SetOverrideSorting(true);
        // Remembered so that UndoStepEffects can switch the override off again.
        m_PadInputCanvas = canvas;
    }
    (void)pad->SetTutorialState(step.EnableGamePadButton, GamePadIconType::None);
}

void UITutorial::ListenToRequests() {
    if (!NetworkManager::IsValid())
        return;
    // The lifted nodes drop to the normal order before a request is sent and rise again on
    // success. The subscriptions belong to the step and are disposed with its other effects.
    m_RequestListeners.push_back(NetworkManager::I()->OnBeforeSend.Subscribe(
        this, [this](const Ptr<Net::ApiRequestEventArgs>&) { PauseOnRequest(); }));
    m_RequestListeners.push_back(
        NetworkManager::I()->OnSuccess.Subscribe(this, [this](const Ptr<Model>&) { ResumeOnResponse(); }));
}

bool UITutorial::SetTutorialNodesInfo() {
    // A stable sort keeps records of equal priority in the order collected. An authored element
    // with priority 1 and dynamic highlights 0 and 1 are applied as dynamic 0, authored, dynamic
    // 1.
    std::ranges::stable_sort(m_NodesInfo, {}, &TutorialElementInfo::Priority);
    for (TutorialElementInfo& record : m_NodesInfo) {
        if (!record.IsValid)
            continue;
        switch (record.Type) {
        case UITutorialType::DisableScroll:
            if (record.DragHandler) {
                record.DragHandler->SetEnabled(false);
                record.IsApplied = true;
            }
            break;
        case UITutorialType::DisableInteract:
            if (record.Selectable) {
                record.Selectable->SetInteractable(false);
                record.IsApplied = true;
            }
            break;
        case UITutorialType::Highlight:
            // On failure End has cleared m_NodesInfo, so both this record and the loop's iterators
            // are gone and the method must leave at once.
            if (!ApplyHighlight(record))
                return false;
            break;
        case UITutorialType::NaviArrowTarget:
            break;
        }
    }
    return true;
}

bool UITutorial::ApplyHighlight(TutorialElementInfo& record) {
    if (!record.Transform)
        return true;
    const Handle<SceneObject> node = record.Transform->GetSceneObject();
    // The effect adds a canvas and a raycaster and later destroys them, so a node that already has
    // either cannot be lifted this way, and the tutorial ends.
    if (node->GetComponent<Canvas>() || node->GetComponent<GraphicRaycaster>()) {
        VELK_LOG_WARNING(VelkLog::UI(), "The tutorial {0} cannot lift {1}, which has its own canvas",
                         m_CurrentTutorialName, node->Name());
        End();
        return false;
    }
    record.AddedCanvas = node->AddComponent<Canvas>();
    record.AddedRaycaster = node->AddComponent<GraphicRaycaster>();
    // Set before the check below, so that the End called there finds the record applied and
    // removes both added components.
    record.IsApplied = true;
    record.AddedCanvas->SetOverrideSorting(true);
    // The override is read back because the node can be raised above the overlay only if the
    // canvas really took it.
    if (!record.AddedCanvas->OverridesSorting()) {
        End();
        return false;
    }
    record.AddedCanvas->SetSortingOrder(SORTINGORDER_HIGHLIGHT);
    // Original orders must be collected before any offset is applied, or the offset would be
    // stored as part of them.
    CollectSortingTargets(record.Transform);
    for (const SortingOrderOffset& target : m_SortingOrderOffsetTargets)
        target.ApplyOffset(SORTINGORDER_HIGHLIGHT);
    if (const Handle<UITutorialHighlight> overlay = Overlay())
        overlay->SetupHighlightSortingOrder(SORTINGORDER_HIGHLIGHT);
    return true;
}

void UITutorial::CollectSortingTargets(const Handle<Transform>& node) {
    // No sprite masks are drawn here, so there are none to collect.
    for (const Handle<Canvas>& canvas : node->GetComponentsInChildren<Canvas>())
        if (canvas->GetTransform() != node && canvas->OverridesSorting())
            m_SortingOrderOffsetTargets.push_back({canvas, canvas->SortingOrder()});
    for (const Handle<ParticleRenderer>& particles : node->GetComponentsInChildren<ParticleRenderer>())
        m_SortingOrderOffsetTargets.push_back({particles, particles->sortingOrder});
}

// Computes from the stored order and not the current one, so repeated calls do not add up. A
// target stored with 3 goes to 103 for an offset of 100, stays at 103 if that is repeated, and
// returns to 3 for 0.
void UITutorial::SortingOrderOffset::ApplyOffset(int offset) const {
    if (const Handle<Canvas> canvas = Target.As<Canvas>())
        canvas->SetSortingOrder(offset + m_OriginalOffset);
    else if (const Handle<ParticleRenderer> particles = Target.As<ParticleRenderer>())
        particles->sortingOrder = offset + m_OriginalOffset;
}

// Moves the lifted nodes, their nested targets and the overlay together, so that their order among
// themselves is kept.
void UITutorial::SetHighlightSortingOrder(int order) {
    for (const TutorialElementInfo& record : m_NodesInfo)
        if (record.IsValid && record.Type == UITutorialType::Highlight && record.AddedCanvas)
            record.AddedCanvas->SetSortingOrder(order);
    for (const SortingOrderOffset& target : m_SortingOrderOffsetTargets)
        target.ApplyOffset(order);
    if (const Handle<UITutorialHighlight> overlay = Overlay())
        overlay->SetupHighlightSortingOrder(order);
}

void UITutorial::PauseOnRequest() {
    SetHighlightSortingOrder(SORTINGORDER_NORMAL);
}

void UITutorial::ResumeOnResponse() {
    SetHighlightSortingOrder(SORTINGORDER_HIGHLIGHT);
}

// Finishing a step

void UITutorial::UndoStepEffects() {
    if (std::exchange(m_IsUnmovable, false))
        DispatchToInGame(InGameScene::Event::GoOutUnMovableScene);
    if (const Ptr<LockHandle> lock = std::exchange(m_HighlightInputLock, nullptr))
        lock->Dispose();
    if (const Ptr<LockHandle> lock = std::exchange(m_DialogInputLock, nullptr))
        lock->Dispose();
    if (const Ptr<LockHandle> lock = std::exchange(m_EpisodeUILock, nullptr))
        lock->Dispose();
    for (Subscription& listener : m_RequestListeners)
        listener.Dispose();
    m_RequestListeners.clear();
    if (std::exchange(m_IsOverlayShown, false))
        if (const Handle<UITutorialHighlight> overlay = Overlay())
            overlay->HideHighlight();
    for (TutorialElementInfo& record : m_NodesInfo) {
        // Skips records that were collected but never changed, such as those after a failed
        // highlight.
        if (!std::exchange(record.IsApplied, false))
            continue;
        if (record.Type == UITutorialType::DisableScroll && record.DragHandler)
            record.DragHandler->SetEnabled(true);
        else if (record.Type == UITutorialType::DisableInteract && record.Selectable)
            record.Selectable->SetInteractable(true);
        else if (record.Type == UITutorialType::Highlight) {
            // The added components go in the reverse of the order in which they were added.
            if (record.AddedRaycaster)
                DestroyImmediately(record.AddedRaycaster);
            if (record.AddedCanvas)
                DestroyImmediately(record.AddedCanvas);
        }
    }
    // An offset of 0 puts the collected orders back, so this must come before the list is cleared.
    for (const SortingOrderOffset& target : m_SortingOrderOffsetTargets)
        target.ApplyOffset(0);
    m_SortingOrderOffsetTargets.clear();
    m_NodesInfo.clear();
    if (const Handle<Canvas> canvas = std::exchange(m_PadInputCanvas, nullptr))
        canvas->SetOverrideSorting(false);
    if (std::exchange(m_IsGamePadRestricted, false))
        SetActiveOutGameUIGamePadAction(false);
    if (std::exchange(m_IsQuestGoalDisabled, false))
        SetQuestGoalEnabled(true);
}

void UITutorial::FinishCurrentStep() {
    // A step that waits on a routine cannot be finished from outside; FinishStepRoutine clears the
    // flag before it calls this.
    if (m_IsEnded || m_IsStepRoutine)
        return;
    m_IsShowTutorialStep = false;
    if (m_CurrentStepData) {
        UndoStepEffects();
        m_CurrentStepData.reset();
        // The index moves on before listeners are told, and they get the old one. Finishing index
        // 2 of three steps passes 2 and leaves m_CurrentStep at 3, which ends the tutorial below.
        const int finished = m_CurrentStep++;
        onEndTutorialStep.Invoke(finished);
        // A listener may have ended the tutorial, and then no further step may start.
        if (m_IsEnded)
            return;
        if (const TutorialHighlightSingleData* next = StepAtIndex(); next && next->StartImmediately)
            StartCurrentStep();
    }
    if (!m_IsEnded && m_HighlightSequence && m_CurrentStep >= m_HighlightSequence->HighlightDataCount())
        End();
}

void UITutorial::ForwardStep() {
    FinishCurrentStep();
    // If the finish was refused or the next step is already waiting on a routine, there is nothing
    // to start.
    if (!m_IsStepRoutine)
        StartCurrentStep();
}

// The gamepad

void UITutorial::SetActiveOutGameUIGamePadAction(bool isInTutorial) {
    // Leaving the tutorial enables the actions of every icon, without regard to the step. Entering
    // it enables only those that the step at the index allows and disables the others.
    if (!isInTutorial) {
        for (const GamePadIconType icon : EnumValues<GamePadIconType>())
            SetActionsEnabled(icon, true);
        return;
    }
    const TutorialHighlightSingleData* step = StepAtIndex();
    if (!step)
        return;
    for (const GamePadIconType icon : EnumValues<GamePadIconType>())
        SetActionsEnabled(icon, step->EnableGamePadButton.IsEnable(icon));
}

// Works on the tutorial that the controller holds and uses no members of its own, so it does
// nothing when no tutorial or step is current.
void UITutorial::SetCurrentTutorialEnableGamePadButtonState() {
    const Ptr<TutorialController> controller = Controller();
    const Ptr<UITutorial> tutorial = controller ? controller->GetUITutorial() : nullptr;
    const TutorialHighlightSingleData* step = tutorial ? tutorial->StepAtIndex() : nullptr;
    if (!step)
        return;
    tutorial->LiftPadInput(*step);
}

void UITutorial::SetActiveArrow(bool isActive) {
    if (const Handle<UITutorialHighlight> overlay = Overlay())
        overlay->SetActiveArrow(isActive);
}

} // namespace Velk
