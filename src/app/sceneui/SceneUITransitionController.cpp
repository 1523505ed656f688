/*
 * Runs the UI side of scene transitions in a fixed order: wait for the incoming layouts, release
 * the shared ones, close or hide the outgoing screens, then update the header and open or show the
 * incoming screen. Push and change queue the outgoing scenes in pending lists, which a screen that
 * skips its open leaves for a later push or change that does not. Shared layouts are registered
 * for a scene when it is prepared, parked when a user leaves, and handed to their newest user once
 * the closes and hides are through.
 */
#include "app/sceneui/SceneUITransitionController.h"

#include "app/scenes/AppGameScene.h"
#include "app/sceneui/SharedSceneUI.h"
#include "app/sceneui/UIVirtualHierarchy.h"
#include "app/systemui/UIManager.h"
#include "framework/scene/GameSceneManager.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "presentation/uimodel/UIModelRendererActivator.h"

namespace Velk {
namespace {

using ScenePtr = SceneUITransitionController::ScenePtr;

// Null both for a scene that has no UI and for a UI that is not there yet, so callers check it.
Ptr<SceneUI> UIOf(const ScenePtr& scene) {
    const Ptr<IHasSceneUI> screen = scene.As<IHasSceneUI>();
    return screen ? screen->GetSceneUI() : nullptr;
}

bool IsSkipOpen(const ScenePtr& scene) {
    const auto configured = scene.As<IHasSceneUITransitionConfig>();
    return configured && configured->GetSceneUITransitionConfig().SkipOpen;
}

void SkipOpen(const ScenePtr& scene) {
    if (const Ptr<SceneUI> ui = UIOf(scene))
        ui->SkipOpen();
}

void SortUI() {
    if (!UIManager::IsValid())
        return;
    const Ptr<UIVirtualHierarchyRoot> root = UIManager::I()->SceneUIVirtualHierarchyRoot();
    root->Sort();
    root->UpdateIndex();
}

Routine WaitUI(ScenePtr scene) {
    if (const Ptr<SceneUI> ui = UIOf(scene))
        co_await WaitUntil([&] { return ui->ReadyToOpen(); });
}

Routine Open(ScenePtr scene) {
    if (const Ptr<SceneUI> ui = UIOf(scene)) {
        co_await ui->Open();
        scene.As<IHasSceneUI>()->OnCompleteOpenUI();
    }
}

// A screen that hides on pause plays its hide; any other stays on view and only loses its input.
// If WaitUIClose is false, OnCompleteHideUI comes while the hide is still playing.
Routine Hide(Ptr<AppGameScene> screen) {
    if (!screen)
        co_return;
    const Ptr<SceneUI> ui = screen->GetSceneUI();
    if (ui && screen->HideUIOnPauseAuto()) {
        const RoutineHandle hide = ui->Hide();
        if (screen->WaitUIClose())
            co_await hide;
    } else if (ui) {
        // After a skipped open the screen is still invisible. As it is to stay on view beneath the
        // next one, it appears now without animation, and with its input left off.
        if (ui->OpenSkipped())
            ui->ShowImmediately(false);
        ui->SetInteractable(false);
    }
    screen->OnCompleteHideUI();
}

Routine Show(Ptr<AppGameScene> screen) {
    if (!screen)
        co_return;
    const Ptr<SceneUI> ui = screen->GetSceneUI();
    // NextSceneType tells only of the last screen above, which need not be the one that hid this one.
    if (ui && (screen->HideUIOnPauseAuto() || !ui->IsVisible()))
        co_await ui->Show(false);
    screen->OnCompleteShowUI();
    // Needed even when no show was played, since Hide took the input away from a screen that
    // stayed on view. It follows OnCompleteShowUI, so the screen can finish its setup before the
    // first tap.
    if (ui)
        ui->SetInteractable(true);
}

Routine Close(Ptr<AppGameScene> screen) {
    if (!screen)
        co_return;
    if (const Ptr<SceneUI> ui = screen->GetSceneUI()) {
        // Taken out of the manager before its layouts start to go.
        if (UIManager::IsValid())
            UIManager::I()->UnmanageSceneUI(ui);
        const RoutineHandle close = ui->Close();
        if (screen->WaitUIClose())
            co_await close;
    }
    screen->OnCompleteCloseUI();
}

} // namespace

SceneUITransitionController::SceneUITransitionController()
    : m_UIModelRendererActivator(Make<UIModelRendererActivator>()), m_SharedSceneUI(Make<SharedSceneUI>()) {}

Routine SceneUITransitionController::OnFinishPushTransition(ScenePtr nextScene, ScenePtr lastScene) {
    // Queued even when the next scene skips its open. If B skips over A and C is then pushed
    // normally, the list holds A and B, and both are hidden just before C opens.
    m_HidePendingList.push_back(lastScene);
    if (IsSkipOpen(nextScene)) {
        m_UISceneSortOrderController.OnStartPushTransition(nextScene, lastScene);
        SkipOpen(nextScene);
        m_BackgroundSwitch.UpdateSceneStack(nextScene);
        m_UISceneSortOrderController.OnCompletePushTransition();
        co_return;
    }

    co_await WaitUI(nextScene);
    m_UISceneSortOrderController.OnStartPushTransition(nextScene, lastScene);
    // Has to read m_ClosePendingList before ProcessPendingScenes empties it.
    m_BackgroundSwitch.RemoveScenes(m_ClosePendingList);
    co_await ProcessPendingScenes();

    m_UIModelRendererActivator->OnFinishPushTransition(nextScene, lastScene);
    m_BackgroundSwitch.UpdateBGForPush(nextScene);
    UpdateHeader(nextScene);
    co_await Open(nextScene);
    m_UISceneSortOrderController.OnCompletePushTransition();
}

Routine SceneUITransitionController::OnFinishChangeTransition(ScenePtr nextScene, SceneList lastScenes) {
    // Appended, because scenes from an earlier skipped open may still be waiting here.
    std::ranges::copy(lastScenes, std::back_inserter(m_ClosePendingList));
    if (IsSkipOpen(nextScene)) {
        SkipOpen(nextScene);
        m_BackgroundSwitch.UpdateSceneStack(nextScene);
        co_return;
    }

    co_await WaitUI(nextScene);
    // Like the push, this needs the close list while it is still filled.
    m_BackgroundSwitch.UpdateBGForChange(nextScene, m_ClosePendingList);
    co_await ProcessPendingScenes();

    m_UIModelRendererActivator->OnFinishChangeTransition(nextScene, lastScenes);
    SortUI();
    UpdateHeader(nextScene);
    co_await Open(nextScene);
}

Routine SceneUITransitionController::OnFinishExitTransition(ScenePtr nextScene, SceneList lastScenes) {
    co_await WaitUI(nextScene);
    m_UISceneSortOrderController.OnStartExitTransition(nextScene, lastScenes);
    // Exit works on its own list and leaves the pending ones alone, so it has to release the
    // shared layouts itself before the closes begin.
    ReleaseSharedUI(lastScenes);
    m_BackgroundSwitch.UpdateBGForExit(nextScene, lastScenes);
    co_await CloseAndHide(lastScenes, {});

    SortUI();
    UpdateHeader(nextScene);
    m_UIModelRendererActivator->OnFinishExitTransition(nextScene, lastScenes);
    m_UISceneSortOrderController.OnCompleteExitTransition();
    // Comes last, so that the returning screen already has its shared layouts back when it shows.
    co_await Show(nextScene.As<AppGameScene>());
}

// Not a coroutine itself: the release and the emptying of both lists happen at the call, before
// the returned routine is awaited. The release must come first, since closing a container disposes
// the shared layouts still in it.
Routine SceneUITransitionController::ProcessPendingScenes() {
    ReleaseSharedUI(m_ClosePendingList);
    return CloseAndHide(std::exchange(m_ClosePendingList, {}), std::exchange(m_HidePendingList, {}));
}

// Takes the lists by value, as the routine goes on after the caller's members were emptied. Every
// close and hide is started before the first is awaited, so they overlap.
Routine SceneUITransitionController::CloseAndHide(SceneList toClose, SceneList toHide) {
    const auto host = SceneManagement::GameSceneManagerBase::I();
    std::vector<RoutineHandle> running;
    for (const ScenePtr& scene : toClose)
        running.push_back(host->StartRoutine(Close(scene.As<AppGameScene>())));
    for (const ScenePtr& scene : toHide)
        running.push_back(host->StartRoutine(Hide(scene.As<AppGameScene>())));
    for (const RoutineHandle& routine : running)
        co_await routine;

    // Handed back only now, so that a shared layout stays parked while the screens around it
    // animate.
    for (const SharedUIType type : std::exchange(m_UsingTypes, {}))
        m_SharedSceneUI->AssignToLastScene(type);
}

void SceneUITransitionController::UpdateHeader(const ScenePtr& scene) {
    if (m_OutGameHeaderController)
        m_OutGameHeaderController->UpdateHeader(scene);
}

// Empty for a scene that does not implement IRequireSharedSceneUI.
std::vector<SharedUIType> SceneUITransitionController::SharedTypesOf(const ScenePtr& scene) const {
    const auto user = scene.As<IRequireSharedSceneUI>();
    std::vector<SharedUIType> types = m_SharedSceneUI->GetInstancedTypes();
    std::erase_if(types, [&](SharedUIType type) { return !user || !user->IsRequire(type); });
    return types;
}

void SceneUITransitionController::AddSharedUI(const ScenePtr& scene) {
    if (!scene.Is<IRequireSharedSceneUI>())
        return;
    // A scene that requires shared layouts must also implement IHasSceneUI, since the result is
    // used unchecked.
    const auto screen = scene.Cast<IHasSceneUI>();
    screen->SetSharedUI(m_SharedSceneUI);
    for (const SharedUIType type : SharedTypesOf(scene)) {
        // The container has to exist before it can be named as a user. This runs once per type, so
        // PrepareSceneUI must bear repeated calls.
        screen->PrepareSceneUI();
        m_SharedSceneUI->AddUsing(type, screen->GetSceneUI());
    }
}

void SceneUITransitionController::RemoveSharedUI(const ScenePtr& scene) {
    for (const SharedUIType type : SharedTypesOf(scene))
        m_SharedSceneUI->RemoveUsing(type, UIOf(scene));
}

void SceneUITransitionController::UnassignSharedUI(const ScenePtr& scene) {
    for (const SharedUIType type : SharedTypesOf(scene)) {
        // Runs after RemoveSharedUI, so a type without users here is wanted by no other screen and
        // is left to DestroyUnusedUI.
        if (m_SharedSceneUI->IsUnused(type))
            continue;
        m_SharedSceneUI->Unassign(type, false, UIOf(scene));
        // Recorded even if this scene was not the holder. That does no harm, as AssignToLastScene
        // does nothing when the newest user already has the layout.
        m_UsingTypes.push_back(type);
    }
}

void SceneUITransitionController::ReleaseSharedUI(const SceneList& scenes) {
    for (const ScenePtr& scene : scenes) {
        RemoveSharedUI(scene);
        UnassignSharedUI(scene);
    }
    // The closing routines need the manager as their host.
    if (UIManager::IsValid())
        m_SharedSceneUI->DestroyUnusedUI(UIManager::I());
}

} // namespace Velk
