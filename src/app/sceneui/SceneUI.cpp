/*
 * Drives all layouts of one screen as a unit. Load puts a layout into m_UIInstances at once, but
 * only when it has loaded does Register enter its canvas group, raycasters, hierarchy leaf and pad
 * control, which the visibility and input switches then run over. The routines for open, show,
 * hide and close start one step per layout side by side, wait for them, and change visibility and
 * input around that wait. SetRoot has to come before loading, adding or opening, since these use
 * the root and the hierarchy node.
 */
#include "app/sceneui/SceneUI.h"

#include "app/sceneui/UIInstanceKinds.h"
#include "app/sceneui/UIVirtualHierarchy.h"
#include "app/transitions/UITransitions.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/Raycaster.h"

namespace Velk {
namespace {

// Inactive children count too, so a raycaster on an object that is switched on later already has
// the right state. A layout without a canvas gives an empty list.
std::vector<Handle<Raycaster>> RaycastersOf(const UIInstance& instance) {
    const Handle<Canvas>& canvas = instance.ControlCanvas();
    return canvas ? canvas->GetComponentsInChildren<Raycaster>(Inactive::Include) : std::vector<Handle<Raycaster>>();
}

} // namespace

// One object, made on the first call and shared by all layouts, so a change to it reaches each
// layout that still uses it.
Ptr<UITransitionBase> SceneUI::DefaultTransition() {
    static const Ptr<UITransitionBase> transition = Make<TransitionAnimationUITransition>();
    return transition;
}

void SceneUI::SetRoot(Handle<RectTransform> root, const Ptr<UIVirtualHierarchyRoot>& virtualRoot) {
    m_UIRoot = std::move(root);
    m_VirtualHierarchyNode = Make<UIVirtualHierarchyNode>(virtualRoot);
}

// True for a screen without layouts, which therefore never holds up a transition.
bool SceneUI::ReadyToOpen() const {
    return std::ranges::all_of(m_UIInstances, [](const auto& instance) { return instance->IsLoaded(); });
}

bool SceneUI::IsShowFinishUI() const {
    const auto isShown = [](const auto& instance) { return instance->State() == UIState::FinishShow; };
    return m_IsInteractable && std::ranges::all_of(m_UIInstances, isShown);
}

// Without a host the caller gets a null handle and nothing is started.
RoutineHandle SceneUI::Start(Routine routine) {
    return m_Manager ? m_Manager->StartRoutine(std::move(routine)) : nullptr;
}

// Walks a copy, so that a step that adds or removes a layout cannot invalidate the loop.
void SceneUI::StartForEach(Routine (UIInstance::*step)()) {
    for (const Ptr<UIInstance>& instance : Instances(m_UIInstances))
        Start(((*instance).*step)());
}

// Checks the live list anew each time: a layout removed during the wait no longer holds it up, and
// one added does.
Routine SceneUI::WaitWhileAny(bool (UIInstance::*isPlaying)() const) {
    const auto plays = [&](const Ptr<UIInstance>& instance) { return ((*instance).*isPlaying)(); };
    co_await WaitWhile([&] { return std::ranges::any_of(m_UIInstances, plays); });
}

void SceneUI::SortLayouts() {
    m_VirtualHierarchyNode->Sort();
    m_VirtualHierarchyNode->Root->UpdateIndex();
}

Ptr<UIInstance> SceneUI::Load(const std::string& name, bool isABLoad, int priority) {
    const Ptr<UIInstance> instance = MakeUIInstance(name, isABLoad, DefaultTransition());
    instance->SetPriority(priority);
    m_UIInstances.push_back(instance);
    // From the moment it counts as loaded, and not only after its window's Init, the container may be opened.
    instance->onLoaded.Add(this, [this, loaded = Weak<UIInstance>(instance)] {
        // The layout may have been removed while it loaded, and must not enter the lists then. The
        // weak reference keeps the layout's own event from holding it alive.
        if (std::ranges::count(m_UIInstances, loaded.Pin()) > 0)
            Register(loaded.Pin());
    });
    // Started only after the handler is in place, so that the load cannot finish unnoticed.
    Start(instance->Load(m_UIRoot));
    return instance;
}

Ptr<UIInstance> SceneUI::LoadAndOpen(const std::string& name, int priority) {
    const Ptr<UIInstance> instance = Load(name, priority);
    Start(OpenWhenLoaded(instance));
    return instance;
}

Routine SceneUI::OpenWhenLoaded(Ptr<UIInstance> instance) {
    co_await instance->WaitForLoad();
    // The wait can end without a loaded layout, and then there is nothing to open.
    if (!instance->IsLoaded())
        co_return;
    instance->SetVisible(true);
    co_await instance->Open();
}

void SceneUI::Register(const Ptr<UIInstance>& instance) {
    m_CanvasGroupList.push_back(instance->GetCanvasGroup());
    m_VirtualHierarchyNode->Add(instance->VirtualNode());
    for (const Handle<Raycaster>& raycaster : RaycastersOf(*instance)) {
        // A layout that finishes loading while the screen is blocked must not take input before
        // the others do.
        raycaster->SetEnabled(m_IsInteractable);
        m_ChildRaycasters.push_back(raycaster);
    }
    AddGamePadControlUI(instance);
}

void SceneUI::Add(const Ptr<UIInstance>& instance) {
    if (!instance->VirtualNode())
        return;
    instance->VirtualNode()->GetTransform()->SetParent(m_UIRoot, KeepPose::World);
    if (instance->HasInstance()) {
        const Handle<Transform> layout = instance->Instance()->GetTransform();
        // Keeping the world pose can leave a depth offset from the old root. Only z is reset; x
        // and y stay.
        layout->SetLocalPosition({layout->LocalPosition().x, layout->LocalPosition().y, 0});
    }
    Register(instance);
    m_UIInstances.push_back(instance);
    m_VirtualHierarchyNode->Sort();
    // Before the open has completed, OpenAll still makes everything visible. After SkipOpen this
    // hides the newcomer like the rest, as m_IsVisible is still false.
    if (m_OpenCompleted)
        instance->SetVisible(m_IsVisible);
}

// Undoes Register without disposing the layout. `instance` must not refer to an element of
// m_UIInstances, because the first erase would change it under the later steps.
void SceneUI::Remove(const Ptr<UIInstance>& instance, bool removeVirtualHierarchy) {
    std::erase(m_UIInstances, instance);
    if (removeVirtualHierarchy)
        m_VirtualHierarchyNode->Remove(instance->VirtualNode());
    RemoveGamePadControlUI(instance);
    for (const Handle<Raycaster>& raycaster : RaycastersOf(*instance))
        std::erase(m_ChildRaycasters, raycaster);
    std::erase(m_CanvasGroupList, instance->GetCanvasGroup());
}

void SceneUI::MoveTo(const Ptr<SceneUI>& to) {
    for (const Ptr<UIInstance>& instance : Instances(m_UIInstances)) {
        Remove(instance, true);
        to->Add(instance);
    }
}

// Works through alpha alone, so the objects stay active and input has to be switched separately.
// Handles that have become null are dropped first, since the loop uses each one unchecked.
void SceneUI::SetVisibility(bool visible) {
    m_IsVisible = visible;
    std::erase(m_CanvasGroupList, nullptr);
    for (const Handle<CanvasGroup>& group : m_CanvasGroupList)
        group->SetAlpha(visible ? 1 : 0);
}

// The two flags act apart: (false) stops raycasts but leaves the groups interactable, while
// (false, true) turns off both.
void SceneUI::SetInteractable(bool interactable, bool disableButtons) {
    m_IsInteractable = interactable;
    std::erase(m_CanvasGroupList, nullptr);
    std::erase(m_ChildRaycasters, nullptr);
    for (const Handle<CanvasGroup>& group : m_CanvasGroupList) {
        group->SetInteractable(!disableButtons);
        group->SetBlocksRaycasts(interactable);
    }
    for (const Handle<Raycaster>& raycaster : m_ChildRaycasters)
        raycaster->SetEnabled(interactable);
}

RoutineHandle SceneUI::Open() {
    return Start(OpenAll());
}

Routine SceneUI::OpenAll() {
    // The copy fixes which layouts are awaited. One that is loaded after this point is not opened
    // here, which is what LoadAndOpen is for.
    const Instances instances = m_UIInstances;
    SortLayouts();
    std::vector<RoutineHandle> opens;
    for (const Ptr<UIInstance>& instance : instances)
        opens.push_back(Start(instance->Open()));
    SetVisibility(true);
    // All opens already run, so awaiting them in turn takes as long as the longest: 0.2 s and 0.5
    // s make 0.5 s, not 0.7 s.
    for (const RoutineHandle& open : opens)
        co_await open;
    SetInteractable(true);
    m_OpenCompleted = true;
}

void SceneUI::SkipOpen() {
    // Makes the next HideAll skip the hide animation, as nothing has been on view.
    m_OpenSkipped = true;
    m_OpenCompleted = true;
    for (const Ptr<UIInstance>& instance : m_UIInstances)
        instance->SkipOpen();
    SortLayouts();
}

RoutineHandle SceneUI::Show(bool autoSetInteractable) {
    return Start(ShowAll(autoSetInteractable));
}

Routine SceneUI::ShowAll(bool autoSetInteractable) {
    SetVisibility(true);
    StartForEach(&UIInstance::Show);
    co_await WaitWhileAny(&UIInstance::IsPlayingShowAnimation);
    if (autoSetInteractable)
        SetInteractable(true);
}

// Clears the skip mark, so that a later hide plays its animation again.
void SceneUI::ShowImmediately(bool setInteractable) {
    m_OpenSkipped = false;
    SetVisibility(true);
    for (const Ptr<UIInstance>& instance : Instances(m_UIInstances))
        instance->ShowImmediately();
    if (setInteractable)
        SetInteractable(true);
}

RoutineHandle SceneUI::Hide() {
    return Start(HideAll());
}

Routine SceneUI::HideAll() {
    // Input goes first, so that no tap lands on a layout that is leaving.
    SetInteractable(false);
    if (std::exchange(m_OpenSkipped, false)) {
        for (const Ptr<UIInstance>& instance : Instances(m_UIInstances))
            instance->HideImmediately();
    } else {
        StartForEach(&UIInstance::Hide);
    }
    co_await WaitWhileAny(&UIInstance::IsPlayingHideAnimation);
    // Only after the animations have ended, or they would play unseen.
    SetVisibility(false);
}

RoutineHandle SceneUI::Close() {
    return Start(CloseAll());
}

// Disposes whatever the container holds, so a shared layout has to be taken out through Remove
// before this runs.
Routine SceneUI::CloseAll() {
    const Instances instances = m_UIInstances;
    SetInteractable(false);
    StartForEach(&UIInstance::Close);
    for (const Ptr<UIInstance>& instance : instances) {
        co_await WaitUntil([&] { return instance->State() == UIState::FinishClose; });
        m_VirtualHierarchyNode->Remove(instance->VirtualNode());
    }
    // The member is emptied before the first Dispose, so a handler that reaches back into the
    // container finds no half-disposed list.
    for (const Ptr<UIInstance>& instance : std::exchange(m_UIInstances, {}))
        instance->Dispose();
    m_CanvasGroupList.clear();
    m_ChildRaycasters.clear();
    m_GamePadUIList.clear();
    for (const Ptr<SceneUIGroup>& group : std::exchange(m_Groups, {}))
        group->Dispose();
    m_CloseCompleted = true;
}

// Stops at the first layout that refuses, so those after it are not asked. With no layouts it
// closes at once.
void SceneUI::Escape() {
    if (std::ranges::all_of(Instances(m_UIInstances), [](const auto& instance) { return instance->TryEscape(); }))
        Close();
}

RoutineHandle SceneUI::Show(Ptr<UIInstance> instance, bool activateSceneObject) {
    return Start(instance->ActivateAndShow(activateSceneObject));
}

RoutineHandle SceneUI::Hide(Ptr<UIInstance> instance, bool deactivateSceneObject) {
    return Start(HideOne(std::move(instance), deactivateSceneObject));
}

Routine SceneUI::HideOne(Ptr<UIInstance> instance, bool deactivateSceneObject) {
    co_await instance->Hide();
    if (deactivateSceneObject)
        instance->SetActive(false);
}

RoutineHandle SceneUI::Close(Ptr<UIInstance> instance) {
    return Start(CloseOne(std::move(instance)));
}

// The layout leaves the lists before its close plays, so that a CloseAll meanwhile does not close
// and dispose it a second time.
Routine SceneUI::CloseOne(Ptr<UIInstance> instance) {
    // The leaf stays, so that the layout keeps its place while it plays its close.
    Remove(instance, false);
    co_await instance->Close();
    m_VirtualHierarchyNode->Remove(instance->VirtualNode());
    instance->Dispose();
}

// The container owns the group, and the group refers back weakly, so the two do not keep each
// other alive. CloseAll disposes the groups.
Ptr<SceneUIGroup> SceneUI::CreateGroup() {
    return m_Groups.emplace_back(Make<SceneUIGroup>(this));
}

void SceneUIGroup::SetVisibility(bool visible) {
    for (const Ptr<UIInstance>& instance : LastToFirst())
        instance->SetVisible(visible);
}

// The handles are dropped, so the members animate side by side. The container must still exist.
void SceneUIGroup::Show() {
    for (const Ptr<UIInstance>& instance : LastToFirst())
        m_SceneUI->Show(instance, false);
}

void SceneUIGroup::Hide() {
    for (const Ptr<UIInstance>& instance : LastToFirst())
        m_SceneUI->Hide(instance, false);
}

// A first member that is still playing its show counts as shown; an empty group does not.
bool SceneUIGroup::IsShow() const {
    const UIState state = m_UIs.empty() ? UIState::None : m_UIs.front()->State();
    return state == UIState::StartShow || state == UIState::FinishShow;
}

} // namespace Velk
