/*
 * Assembles the components that accompany scene transitions, turns scene types into root events,
 * and decides when Escape and input may get through. Changing the root and reporting a deep link
 * both end in a dispatched event, so the handlers of those events do the actual work. Escape and
 * the input hold both ask IsBusy and the top scene, but to opposite ends: Escape is dropped during
 * a transition, while input is held back and delivered later.
 */
#include "app/scenes/AppGameSceneManager.h"

#include "app/boot/BootScene.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameScene.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/SceneUITransitionController.h"
#include "app/systemui/FadeTransitions.h"
#include "app/systemui/locks/UIInputBlockingLayer.h"
#include "app/systemui/locks/UIInputLockController.h"
#include "engine/input/Input.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "outgame/lists/sortfilter/SortFilterApplyController.h"
#include "platform/links/DeepLink.h"

namespace Velk {

VELK_REGISTER(AppGameSceneManager) {}

std::string SceneTypeExtension::GetSceneName(Scenes::Type type) {
    return Value(type).ToString();
}

std::string SceneTypeExtension::GetSceneChangeEventName(Scenes::Type type) {
    switch (type) {
    case Scenes::Type::Title:
        return "ROOT_GOTO_TITLE";
    case Scenes::Type::Opening:
        return "ROOT_GOTO_OPENING";
    case Scenes::Type::InGame:
        return "ROOT_GOTO_IN_GAME";
    case Scenes::Type::Town:
        return "ROOT_GOTO_OUT_GAME";
    // None and Empty both end here, as does a value outside the enum.
    default:
        return "ROOT_GOTO_OUT_EMPTY";
    }
}

void AppGameSceneManager::Init() {
    // One controller makes both the locking component, added first, and the unlocking one, added
    // after the blocking layer, so the two enclose the components between them.
    const auto inputLock = Make<UIInputLockController>();
    const auto header = Make<UIOutGameHeaderController>();
    const auto uiTransitions = Make<SceneUITransitionController>();
    // The transitions work on the same header that is added as a component below and that screens
    // look up for its view model. A second instance would leave the two out of step.
    uiTransitions->SetOutGameHeaderController(header);

    AddComponent(inputLock->CreateLockSceneComponent());
    AddComponent(Make<AppSharedEngineScene>());
    AddComponent(Make<AppFadeController>());
    AddComponent(Make<SortFilterApplyController>());
    AddComponent(Make<SceneSystemUIController>());
    AddComponent(header);
    AddComponent(uiTransitions);
    AddComponent(Make<UIInputBlockingLayer>());
    AddComponent(inputLock->CreateUnlockSceneComponent());
    // The gamepad works the menus. The locker hides the cursor that the controller has just set up.
    AddComponent(Make<UIPadInputController>());
    AddComponent(Make<UIPadInputGuideLocker>());
}

const TypeInfo& AppGameSceneManager::GetBootScene() const {
    return TypeOf<BootScene>();
}

void AppGameSceneManager::WhenEnabled() {
    DeepLink::OnChangeDeepLink().Add(this, &AppGameSceneManager::OnChangeDeepLink);
    Input::HoldEventsWhile({this, &AppGameSceneManager::IsTopScreenArriving});
}

void AppGameSceneManager::WhenDisabled() {
    DeepLink::OnChangeDeepLink().RemoveAll(this);
    // Takes back the condition set in WhenEnabled, which is bound to this manager and must not be
    // asked once it is disabled.
    Input::HoldEventsWhile(nullptr);
}

bool AppGameSceneManager::IsTopScreenArriving() const {
    if (!IsBusy())
        return false;
    const Handle<AppGameScene> top = PeekScene().As<AppGameScene>();
    // GetSceneUI, unlike UI(), does not create a container, so this check leaves a screen without
    // one as it is. Such a screen does not hold input.
    const Ptr<SceneUI> ui = top ? top->GetSceneUI() : nullptr;
    return ui && ui->IsVisible();
}

void AppGameSceneManager::Escape() {
    const Handle<AppGameScene> top = PeekScene().As<AppGameScene>();
    if (!IsBusy() && top && top->IsEnableEscape())
        Dispatch("ESCAPE");
}

void AppGameSceneManager::Change(Scenes::Type type) {
    Dispatch(SceneTypeExtension::GetSceneChangeEventName(type));
}

void AppGameSceneManager::OnChangeDeepLink() {
    Dispatch("CHANGE_DEEP_LINK");
}

} // namespace Velk
