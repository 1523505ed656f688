/*
 * Takes a layout through loading, binding, opening, showing, hiding and closing. Load builds the
 * holder, fills it through the subclass's LoadImpl, then prepares canvas, effects, sounds and
 * bindings before it sets m_Loaded. The open, show, hide and close routines can overlap in time
 * and meet through m_State, m_Opened and m_Closed: they write a start state, await the transition,
 * then write an end state. Close sets m_Closed first, which is what stops a load still in
 * progress.
 */
#include "app/sceneui/UIInstance.h"

#include "app/input/pointer/VelkGraphicRaycaster.h"
#include "app/sceneui/UIVirtualHierarchy.h"
#include "app/sceneui/UIWindowBase.h"
#include "app/systemui/Alert.h"
#include "app/systemui/UIManager.h"
#include "app/transitions/UITransitions.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/binding/binders/ContextBinder.h"
#include "framework/binding/collections/ContextCollectionBinder.h"
#include "framework/binding/model/ViewModel.h"
#include "ingame/LayerDefine.h"
#include "presentation/sound/ui/UIAnimationSePlayer.h"

namespace Velk {

using namespace DataBinding;

void UIInstance::SetPriority(int priority) {
    m_Priority = priority;
    // There is no node until LoadImpl has ended; Load then passes it the m_Priority kept here.
    if (m_VirtualNode)
        m_VirtualNode->SetPriority(priority);
}

void UIInstance::SetViewModel(Ptr<DataBinding::ViewModel> viewModel) {
    m_ViewModel = std::move(viewModel);
    // Does nothing before PrepareLayout has found the binder; Load binds again once it has.
    BindViewModel();
}

void UIInstance::SetVisible(bool visible) {
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(visible ? 1 : 0);
}

void UIInstance::SetInteractable(bool interactable) {
    // Only raycasts are switched; the group's Interactable flag keeps its value.
    if (m_CanvasGroup)
        m_CanvasGroup->SetBlocksRaycasts(interactable);
}

void UIInstance::SetActive(bool active) {
    if (m_Instance)
        m_Instance->SetActive(active);
}

void UIInstance::WhenLayoutIsThere(const Action<>& callback) {
    if (!m_Loaded)
        m_OnLoad.Add(callback);
    else if (m_Instance)
        callback();
}

Routine UIInstance::Load(Handle<Transform> parent) {
    CreateHolder(parent);
    co_await LoadImpl(m_Holder);
    // A Close during the wait destroys the holder, so nothing below may run after one.
    if (m_Closed)
        co_return;

    SetUpCanvas();
    m_VirtualNode = Make<UIVirtualHierarchyObject>(m_Holder, m_Priority);
    if (m_Instance)
        co_await PrepareLayout();
    if (m_Closed)
        co_return;

    // The screen's transition waits for m_Loaded, so a callback that throws must not keep it unset.
    RunLogged(m_Instance.Get(), [&] {
        if (m_ViewModel)
            BindViewModel();
        // A callback may register another: m_Loaded is still false, so that one lands in m_OnLoad
        // and the next pass runs it.
        while (m_Instance && m_OnLoad)
            std::exchange(m_OnLoad, {})();
        onLoaded();
    });
    m_Loaded = true;
    // Init runs after m_Loaded is set, so WaitForLoad can end while it is still going on.
    if (m_WindowBase)
        co_await m_WindowBase->Init();
}

Routine UIInstance::WaitForLoad() {
    // Load leaves m_Loaded false when a close cuts it short, so m_Closed must end the wait too.
    co_await WaitUntil([&] { return m_Loaded || m_Closed; });
}

void UIInstance::CreateHolder(const Handle<Transform>& parent) {
    const Handle<SceneObject> holder = SceneObject::Create({}, parent);
    holder->SetLayer(LayerDefine::UI);
    m_Holder = RectTransform::Of(*holder);
    m_CanvasGroup = holder->AddComponent<CanvasGroup>();
    // Stays unseen until the alpha is raised, so a layout half set up does not show.
    m_CanvasGroup->SetAlpha(0);
}

void UIInstance::InstantiateLayout(const Ptr<SceneObject>& layout, const Handle<Transform>& parent,
                                   const std::string& name) {
    if (m_Closed)
        return;
    if (layout) {
        m_Instance = Instantiate(Handle<SceneObject>(layout), parent);
        return;
    }
    EngineLog::Error("[UIWindow] Open Error. " + name);
    Alert::ShowLoadError();
}

void UIInstance::SetUpCanvas() {
    m_ControlCanvas = GetComponent<Canvas>();
    // Also the path of a layout that failed to load: the holder's canvas keeps ControlCanvas set.
    if (!m_ControlCanvas) {
        const Handle<SceneObject> holder = m_Holder->GetSceneObject();
        m_ControlCanvas = holder->AddComponent<Canvas>();
        holder->AddComponent<VelkGraphicRaycaster>()->SetIgnoreReversedGraphics(false);
    }
    m_ControlCanvas->SetOverrideSorting(true);
}

Routine UIInstance::PrepareLayout() {
    m_WindowBase = GetComponent<UIWindowBase>();
    co_await (m_WindowBase ? m_WindowBase->LoadEffect() : LoadEffect());
    co_await WaitLoadingSound();
    m_ContextBinder = GetComponent<ContextBinder>();
}

Routine UIInstance::LoadEffect() {
    m_Effects->Add(UIEffectSet::Under(m_Instance));
    // A list creates its items from a prefab outside this layout, so the effects in it are loaded
    // ahead but not added to m_Effects.
    UIEffectSet::Controllers inItemTemplates;
    for (const auto& list : m_Instance->GetComponentsInChildren<ContextCollectionBinder>())
        std::ranges::copy(UIEffectSet::Under(list->Prefab()), std::back_inserter(inItemTemplates));
    return m_Effects->Load(std::move(inItemTemplates));
}

Routine UIInstance::WaitLoadingSound() {
    if (!m_Instance)
        co_return;
    const auto players = m_Instance->GetComponentsInChildren<UIAnimationSePlayer>(Inactive::Include);
    // A player destroyed during the wait counts as done, or the load would never end.
    const auto isLoading = [](const Handle<UIAnimationSePlayer>& player) { return player && !player->IsLoaded(); };
    co_await WaitWhile([&] { return std::ranges::any_of(players, isLoading); });
}

void UIInstance::BindViewModel() {
    if (m_ContextBinder)
        m_ContextBinder->SetContext(m_ViewModel);
}

void UIInstance::ReleaseViewModel() {
    if (!m_ViewModel)
        return;
    if (const auto disposable = m_ViewModel.As<IDisposable>())
        disposable->Dispose();
    if (!m_Instance)
        return;
    for (const auto& binder : m_Instance->GetComponentsInChildren<CollectionBinderBase>(Inactive::Include)) {
        if (const auto disposable = binder ? binder->GetCollection().As<IDisposable>() : nullptr)
            disposable->Dispose();
    }
}

void UIInstance::SetState(UIState state) {
    // A show or hide that outlasts the close must not bring the instance back to life.
    if (m_State != UIState::FinishClose)
        m_State = state;
}

Routine UIInstance::PlayTransition(TransitionStep step) {
    // Without a transition or a layout the routine is empty, and the caller goes straight on to
    // its next state.
    return m_Transition && m_Instance ? ((*m_Transition).*step)(m_Instance) : Routine();
}

void UIInstance::JumpToEndOf(TransitionStep step) {
    if (!m_Transition || !m_Instance)
        return;
    // A transition of an inactive layout takes its end pose in its first step.
    const bool wasActive = m_Instance->IsActiveSelf();
    m_Instance->SetActive(false);
    PlayTransition(step).Step();
    m_Instance->SetActive(wasActive);
}

Routine UIInstance::Open() {
    if (!UIStateExtensions::IsFinishOpenOrShow(m_State)) {
        // Cleared because an instance can open again after a hide, and waiters would otherwise
        // take the earlier open for this one.
        m_Opened = false;
        m_IsPlayingShowAnimation = true;
        SetState(UIState::StartOpen);
        onOpen();
        co_await PlayTransition(&UITransitionBase::Open);
        m_IsPlayingShowAnimation = false;
    }
    SkipOpen();
}

void UIInstance::SkipOpen() {
    m_Opened = true;
    SetState(UIState::FinishOpen);
}

Routine UIInstance::WaitForEndOfOpen() {
    if (m_State > UIState::StartOpen)
        co_return;
    // FinishOpen could be missed, since a waiting Hide replaces it with StartHide; m_Opened stays
    // set.
    co_await WaitUntil([&] { return m_Opened || m_State == UIState::FinishClose; });
}

Routine UIInstance::Show() {
    // The open in progress shows the layout itself; ActivateAndShow waits for its end.
    if (m_State == UIState::StartOpen)
        co_return;
    if (!UIStateExtensions::IsFinishOpenOrShow(m_State)) {
        m_IsPlayingShowAnimation = true;
        SetState(UIState::StartShow);
        co_await PlayTransition(&UITransitionBase::Show);
        if (m_WindowBase)
            co_await m_WindowBase->Show();
        m_IsPlayingShowAnimation = false;
    }
    SetState(UIState::FinishShow);
}

Routine UIInstance::ActivateAndShow(bool activateSceneObject) {
    if (activateSceneObject)
        SetActive(true);
    co_await Show();
    if (m_State == UIState::StartOpen)
        co_await WaitForEndOfOpen();
}

void UIInstance::ShowImmediately() {
    JumpToEndOf(&UITransitionBase::Show);
    if (m_WindowBase)
        m_WindowBase->ShowImmediately();
    SetState(UIState::FinishShow);
}

Routine UIInstance::Hide() {
    if (m_State == UIState::None || m_State == UIState::FinishHide)
        co_return;
    const bool wasOpening = m_State == UIState::StartOpen;
    m_IsPlayingHideAnimation = true;
    SetState(UIState::StartHide);
    if (wasOpening) {
        co_await WaitUntil([&] { return m_Opened; });
        // The open has finished meanwhile and its SkipOpen set FinishOpen, so StartHide has to be
        // written again.
        SetState(UIState::StartHide);
    }
    co_await PlayTransition(&UITransitionBase::Hide);
    if (m_WindowBase)
        co_await m_WindowBase->Hide();
    SetState(UIState::FinishHide);
    m_IsPlayingHideAnimation = false;
}

void UIInstance::HideImmediately() {
    if (m_State == UIState::FinishHide)
        return;
    JumpToEndOf(&UITransitionBase::Hide);
    SetState(UIState::FinishHide);
}

Routine UIInstance::Close() {
    // Set before the first wait, so that Load stops at its next check and a second call does not
    // destroy twice.
    if (std::exchange(m_Closed, true))
        co_return;
    if (m_State == UIState::StartOpen)
        co_await WaitForEndOfOpen();
    SetState(UIState::StartClose);
    co_await PlayTransition(&UITransitionBase::Close);
    // Looked up afresh, since m_WindowBase is still empty if the close came before PrepareLayout.
    // It must precede DestroyImpl, which may destroy the root that carries the window.
    if (const Handle<UIWindowBase> window = GetComponent<UIWindowBase>())
        co_await window->Deinit();
    co_await DestroyImpl();

    if (StopEffectOnClose) {
        m_Effects->ReleaseEffects();
        m_Effects->ReleaseEffectHolders();
    }
    ReleaseViewModel();
    if (m_Holder)
        Destroy(m_Holder->GetSceneObject());
    SetState(UIState::FinishClose);
    // Called last, so that listeners already read FinishClose.
    onClose();
}

bool UIInstance::TryEscape() const {
    return !m_WindowBase || m_WindowBase->TryEscape();
}

void UIInstance::Dispose() {
    // Holds a reference, since a callback in onDispose may drop the last other one.
    const Ptr<UIInstance> self = this;
    onDispose();
    if (!m_Closed && UIManager::IsValid())
        UIManager::I()->Close(self);
}

} // namespace Velk
