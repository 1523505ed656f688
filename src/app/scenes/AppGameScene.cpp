/*
 * Gives the app's scenes a shared life cycle: the steps of creating, pausing, resuming and ending
 * lead to the Impl hooks, with the common work done around them. The scene's UI is made on first
 * use, and what the scene manages is disposed of when it starts to end, running network requests
 * included. Model renderers are kept in a list so that they can be switched together. A scene also
 * learns the type of the one opened above it, which decides whether its own UI hides.
 */
#include "app/scenes/AppGameScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SharedSceneUI.h"
#include "app/sceneui/UIVirtualHierarchy.h"
#include "app/shell/GameManager.h"
#include "app/systemui/Alert.h"
#include "app/systemui/ConnectionIndicator.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/hierarchy/ComponentUtility.h"
#include "engine/core/Log.h"
#include "engine/ui/events/EventSystem.h"
#include "net/reports/ClientLogReporter.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/uimodel/UIModelRenderer.h"

namespace Velk {

bool AppGameScene::IsActive() const {
    return Manager() && Manager()->PeekScene() == this;
}

// Under a popup, only a scene that is a popup itself hides, so a full screen stays visible behind
// the first popup while a second popup replaces the first. Under any other type the scene's own
// HideUIOnPause decides.
bool AppGameScene::HideUIOnPauseAuto() const {
    return m_NextSceneType == GameSceneType::Popup ? IsPopup() : HideUIOnPause();
}

bool AppGameScene::IsEnableEscape() const {
    return IsActive() && !(GameManager::IsValid() && GameManager::I()->IsTutorialExecute());
}

FadeConfig AppGameScene::GetFadeConfig() const {
    if (m_IsClosingAtOnce)
        return FadeConfig::NONE;
    return {.start = UIFade::FADE_TIME, .finish = UIFade::FADE_TIME};
}

void AppGameScene::SetEngineSceneDirty() {
    Manager()->GetComponent<AppSharedEngineScene>()->SetDirty(GetRequiredEngineSceneName());
}

Routine AppGameScene::OnPrepare(Handle<GameScene> previousScene) {
    // The scene below needs this type for HideUIOnPauseAuto. The cast gives null for a scene of
    // another family, or for none, and the step is then skipped.
    if (const Handle<AppGameScene> below = previousScene.As<AppGameScene>())
        below->SetNextSceneType(GetGameSceneType());
    return {};
}

void AppGameScene::OnStartCreateScene() {
    if (SoundManager::IsValid())
        SoundManager::I()->ResetSoundObjects();
    ApplyMultiTouch();
    StartImpl();
}

Routine AppGameScene::OnCreateScene() {
    if (GameManager::IsValid() && GameManager::I()->GetClientLogReporter())
        GameManager::I()->GetClientLogReporter()->Clear();
    // Scenes opt in by deriving from IAuthenticateScene. The check comes before OnCreateSceneImpl,
    // so that an unauthenticated scene never gets to build its content.
    if (dynamic_cast<IAuthenticateScene*>(this))
        co_await Auth();
    co_await OnCreateSceneImpl();
}

Routine AppGameScene::OnPauseScene() {
    PauseImpl();
    return {};
}

Routine AppGameScene::OnResumeScene() {
    // The event system is shared, and the scene that was above may have left its own setting
    // there.
    ApplyMultiTouch();
    ResumeImpl();
    return {};
}

void AppGameScene::OnStartDestroyScene() {
    // Set before FinishImpl, so that a disposable added from within that hook is disposed of at
    // once by AddDisposable.
    m_Disposed = true;
    FinishImpl();
    DisposeManaged();
}

void AppGameScene::CloseAtOnce() {
    // Has to be set before Complete, as GetFadeConfig reads it to leave out the fade.
    m_IsClosingAtOnce = true;
    Complete();
}

Routine AppGameScene::Auth() {
    if (GameManager::I()->IsAuthenticated())
        co_return;
    Alert::ShowLoadError();
    // Never ends by itself: returning would let OnCreateScene go on to build the scene behind the
    // alert.
    while (true)
        co_await NextFrame();
}

void AppGameScene::ApplyMultiTouch() const {
    if (const Handle<EventSystem> events = EventSystem::Current())
        events->SetMultiTouchEnabled(EnableMultiTouch());
}

void AppGameScene::PushIfActive(const TypeInfo& type, Value parameter) {
    // A push that comes while another scene is on top or the manager is busy is dropped, not
    // queued, so a quick second tap does not open a screen twice.
    if (IsActive() && !Manager()->IsBusy())
        Push(type, std::move(parameter));
}

const Ptr<SceneUI>& AppGameScene::UI() {
    PrepareSceneUI();
    return m_UI;
}

void AppGameScene::PrepareSceneUI() {
    if (!m_UI)
        m_UI = CreateSceneUI();
}

Ptr<SceneUI> AppGameScene::CreateSceneUI() {
    return UIManager::I()->CreateSceneUI();
}

Handle<SystemUI> AppGameScene::GetSystemUI() {
    return UIManager::I()->GetSystemUI();
}

Ptr<UIInstance> AppGameScene::OpenUI(const std::string& name, bool isABLoad) {
    return UI()->Load(name, isABLoad, DEFAULT_UI_PRIORITY);
}

// Returns null, after logging an error, when the scene has no shared UI, so callers have to check
// the result.
Ptr<UIInstance> AppGameScene::GetSharedUI(SharedUIType type, int priority) {
    if (!m_SharedUI) {
        EngineLog::Error("シーン間でUIを共有する場合はIRequireSharedSceneUIを実装してください");
        return nullptr;
    }
    const Ptr<UIInstance> instance = m_SharedUI->Assign(type, priority, UI());
    if (instance->IsLoaded()) {
        AssignUIModelRendererInUIInstance(instance);
    } else {
        // The callback is held by the instance itself; a strong pointer in it would be a cycle
        // that keeps the instance alive.
        instance->onLoaded.Add(
            this, [this, loaded = Weak<UIInstance>(instance)] { AssignUIModelRendererInUIInstance(loaded.Pin()); });
    }
    return instance;
}

void AppGameScene::SetUIInteractable(bool interactable) {
    // Reads the field and not UI(), which would create a UI merely to set this.
    if (m_UI)
        m_UI->SetInteractable(interactable);
}

// A layout whose priority has changed takes its new place among the screen's layouts.
void AppGameScene::SortUI() {
    const Ptr<UIVirtualHierarchyNode>& node = UI()->VirtualNode();
    node->Sort();
    node->Root->UpdateIndex();
}

Ptr<IDisposable> AppGameScene::ManageComponent(const Handle<Component>& component) {
    return Manage(Make<ComponentDisposer>(component));
}

void AppGameScene::AddDisposable(Ptr<IDisposable> value) {
    if (!value)
        return;
    if (m_Disposed)
        value->Dispose();
    else
        m_Disposables.push_back(std::move(value));
}

void AppGameScene::RemoveDisposable(const Ptr<IDisposable>& value) {
    // Only takes the entry off the list; disposing of it is left to the caller.
    std::erase(m_Disposables, value);
}

void AppGameScene::DisposeManaged() {
    // The list is emptied first, so a Dispose that adds or removes entries does not change the
    // vector this loop walks.
    for (const Ptr<IDisposable>& disposable : std::exchange(m_Disposables, {}))
        disposable->Dispose();
}

Ptr<LockHandle> AppGameScene::HandleInputLock() {
    return UIManager::I()->HandleLock();
}

void AppGameScene::WatchRequest(const Ptr<IFuture<>>& request, const Ptr<LockHandle>& inputLock) {
    request->ObserveFail(this, &AppGameScene::HandleNetworkError);
    Manage(request);
    const Ptr<LockHandle> indicator = Manage(ConnectionIndicator::I()->HandledLock());
    // Runs when the request completes and releases the caller's input lock, the request and the
    // indicator. The request is captured weakly because it holds this callback itself.
    request->ObserveComplete(this, [=, this, answered = Weak<IFuture<>>(request)] {
        Unmanage(inputLock)->Dispose();
        Unmanage(answered.Pin())->Dispose();
        Unmanage(indicator)->Dispose();
    });
}

void AppGameScene::HandleNetworkError(const Error& error) {
    Manager()->Dispatch("NETWORK_ERROR", error);
}

bool AppGameScene::AssignUIModelRenderer(Handle<UIModelRenderer> renderer) {
    if (!IsAlreadyAssignedModelRenderer(renderer))
        m_ModelRendererList.push_back(renderer);
    // A renderer that joins late takes on the state last set for the whole scene.
    SetActiveModelRenderer(renderer, m_IsModelRendererActive);
    return true;
}

bool AppGameScene::UnassignUIModelRenderer(const Handle<UIModelRenderer>& renderer) {
    return std::erase(m_ModelRendererList, renderer) > 0;
}

bool AppGameScene::IsAlreadyAssignedModelRenderer(const Handle<UIModelRenderer>& renderer) const {
    return std::count(m_ModelRendererList.begin(), m_ModelRendererList.end(), renderer) > 0;
}

void AppGameScene::AssignUIModelRendererInUIInstance(const Ptr<UIInstance>& instance) {
    const auto layout = instance->GetComponent<IHasModelRendererSharedUI>();
    if (!layout)
        return;
    const Handle<UIModelRenderer> renderer = layout->GetModelRenderer();
    // Has to be tested before AssignUIModelRenderer lists the renderer; afterwards it would always
    // be found and the clean-up on dispose would never be added.
    if (!IsAlreadyAssignedModelRenderer(renderer))
        instance->onDispose.Add(this, [this, renderer] { UnassignUIModelRenderer(renderer); });
    AssignUIModelRenderer(renderer);
}

void AppGameScene::SetActiveModelRenderer(const Handle<UIModelRenderer>& renderer, bool isActive) {
    if (!renderer || renderer->GetSceneObject()->IsActiveSelf() == isActive)
        return;
    renderer->SetActive(isActive);
    renderer->GetSceneObject()->SetActive(isActive);
}

void AppGameScene::OnSetActiveModelRenderers(bool isActive) {
    m_IsModelRendererActive = isActive;
    // Walks a copy, so that a renderer leaving the list while being switched does not upset the
    // loop.
    for (const Handle<UIModelRenderer>& renderer : std::vector(m_ModelRendererList))
        SetActiveModelRenderer(renderer, isActive);
}

} // namespace Velk
