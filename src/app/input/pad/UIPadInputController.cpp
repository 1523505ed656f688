/*
 * Connects the scene manager's transitions to the cursor and the button dispatcher. When a screen
 * comes to the top, PopScene collects its info and scroll views and passes them to the cursor's
 * Initalize, or releases the cursor if the screen takes no pad input. The controller also
 * registers the scenes' UIs with the dispatcher and removes them as they leave. The guide locker
 * hooks the same transitions and hides the cursor when locks are held and none of them names the
 * scene.
 */
#include "app/input/pad/UIPadInputController.h"

#include "app/input/pad/GamePadUIEventDispatcher.h"
#include "app/input/pad/UIPadInput.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/SystemUI.h"
#include "app/systemui/UIManager.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "outgame/tutorial/UITutorial.h"

namespace Velk {
namespace {

Ptr<SceneUI> SceneUIOf(const Ptr<SceneManagement::GameScene>& scene) {
    const Ptr<IHasSceneUI> owner = scene.As<IHasSceneUI>();
    return owner ? owner->GetSceneUI() : nullptr;
}

} // namespace

Handle<UIPadInput> UIPadInputUser::GetUIPadInput() {
    // Looked up again at each call for as long as the handle is empty, so a caller may ask before
    // the layout is there.
    if (!m_UIPadInput && UIManager::IsValid())
        m_UIPadInput = UIManager::I()->GetSystemUI()->Find<UIPadInput>();
    return m_UIPadInput;
}

Ptr<UIPadInputController> UIPadInputController::Find() {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    return scenes ? scenes->GetComponent<UIPadInputController>() : nullptr;
}

Handle<UIPadInput> UIPadInputController::FindUIPadInput() {
    const Ptr<UIPadInputController> controller = Find();
    return controller ? controller->GetUIPadInput() : nullptr;
}

// Needs the scene manager to exist, since its object carries the dispatcher that is fetched or
// added here.
UIPadInputController::UIPadInputController()
    : m_GamePadEventDispatcher(
          AppGameSceneManager::I()->GetSceneObject()->GetOrAddComponent<GamePadUIEventDispatcher>()) {}

void UIPadInputController::InitalizeUIPadInput(AppGameScene& scene, Inactive scrollViews) {
    const Handle<UIPadInput> cursor = GetUIPadInput();
    if (!cursor)
        return;
    cursor->Initalize(scene.IsEnableEscape(), scene.FindComponentsUI<ScrollRect>(scrollViews),
                      GetGamePadControllInfo(scene));
    // Has to follow Initalize, which puts the cursor's state back to Initialized and so ends the
    // tutorial's restriction of the guide.
    if (const auto* tutored = dynamic_cast<IHasTutorialGamePadGuideControlScene*>(&scene);
        tutored && tutored->IsActiveTargetTutorial())
        UITutorial::SetCurrentTutorialEnableGamePadButtonState();
}

Ptr<GamePadControllInfo> UIPadInputController::GetGamePadControllInfo(const AppGameScene& scene) {
    // A scene that supplies its own info takes precedence, even if that info is null; the scene's
    // UI is asked only otherwise.
    if (const auto* own = dynamic_cast<const IHasGamePadControl*>(&scene))
        return own->GetGamePadControllInfo();
    return scene.GetSceneUI() ? scene.GetSceneUI()->GetGamePadControllInfo() : nullptr;
}

void UIPadInputController::PopScene(const Ptr<Scene>& nextScene) {
    if (const Ptr<AppGameScene> screen = nextScene.As<AppGameScene>(); screen && screen->IsUIPadInputEnable())
        InitalizeUIPadInput(*screen, Inactive::Include);
    else if (const Handle<UIPadInput> cursor = GetUIPadInput())
        cursor->Release();
}

void UIPadInputController::RegisterGamePadUI(const Ptr<Scene>& scene) {
    if (const Ptr<SceneUI> ui = SceneUIOf(scene))
        m_GamePadEventDispatcher->RegisterUI(ui);
}

void UIPadInputController::UnregisterGamePadUI(const SceneList& scenes) {
    for (const Ptr<Scene>& scene : scenes)
        m_GamePadEventDispatcher->UnregisterUI(SceneUIOf(scene));
}

void UIPadInputController::RegisterUIPadInput() {
    m_GamePadEventDispatcher->SetUIPadInput(GetUIPadInput());
}

void UIPadInputController::UnRegisterUIPadInput() {
    m_GamePadEventDispatcher->SetUIPadInput(nullptr);
}

Routine UIPadInputController::OnFinishPushTransition(Ptr<Scene> nextScene, Ptr<Scene>) {
    // A pushed scene of another kind leaves the cursor as it was. Without this test PopScene would
    // release it.
    if (nextScene.Is<AppGameScene>())
        PopScene(nextScene);
    RegisterGamePadUI(nextScene);
    co_return;
}

Routine UIPadInputController::OnFinishChangeTransition(Ptr<Scene> nextScene, SceneList lastScenes) {
    PopScene(nextScene);
    // The old UIs go before the new one is registered, so the new registration is the last step.
    UnregisterGamePadUI(lastScenes);
    RegisterGamePadUI(nextScene);
    co_return;
}

Routine UIPadInputController::OnStartExitTransition(Ptr<Scene> nextScene, SceneList lastScenes) {
    PopScene(nextScene);
    // The next scene is not registered here: a push leaves the scene beneath it registered, so
    // only the leaving ones need handling.
    UnregisterGamePadUI(lastScenes);
    co_return;
}

// May run twice, once by hand and once from the destructor; erasing a key that is gone does
// nothing. The weak pointer covers a locker that went first.
void UIPadInputGuideLocker::Handler::Dispose() {
    if (m_Locker)
        m_Locker->Unlock(m_Key);
}

Ptr<UIPadInputGuideLocker::Handler> UIPadInputGuideLocker::GetLockHandle(SceneTypes types) {
    // Lock keeps the older entry when a key is already taken, so each handle gets a key of its
    // own.
    const std::string key = Uuid::New().ToString();
    Lock(key, std::move(types));
    return Make<Handler>(key, this);
}

// With no lock, every scene passes. Otherwise one lock that names the scene's exact class is
// enough: with one lock for A and another for A and B, B passes through the second. A null scene
// fails as soon as there is a lock.
bool UIPadInputGuideLocker::CheckAllowedScenes(const Ptr<Scene>& scene) const {
    const Scene* top = scene.Get();
    const auto allows = [top](const auto& lock) {
        return top && std::ranges::count(lock.second, std::type_index(typeid(*top))) > 0;
    };
    return m_AllowedSceneTypes.empty() || std::ranges::any_of(m_AllowedSceneTypes, allows);
}

// Runs at transitions only. Taking or dropping a lock just edits the map and leaves the cursor
// alone until the next one.
Routine UIPadInputGuideLocker::HideUnlessAllowed(Ptr<Scene> scene) {
    if (const Handle<UIPadInput> cursor = GetUIPadInput(); cursor && !CheckAllowedScenes(scene))
        cursor->Hide();
    co_return;
}

} // namespace Velk
