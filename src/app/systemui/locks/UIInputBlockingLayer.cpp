/*
 * Mutes the blocker's taps when a transition starts and moves the panel under the next scene's UI,
 * then lets taps through to the dispatcher some time after the transition finishes.
 * SetInputBlocker has to come first, as both steps do nothing without a blocker.
 */
#include "app/systemui/locks/UIInputBlockingLayer.h"

#include "app/scenes/UIScene.h"
#include "app/systemui/UIManager.h"
#include "engine/ui/widgets/Button.h"
#include "framework/scene/GameSceneManager.h"

namespace Velk {

using SceneManagement::GameSceneManagerBase;

VELK_REGISTER(UIInputBlocker) {}

void UIInputBlockingLayer::SetInputBlocker(const Handle<UIInputBlocker>& inputBlocker) {
    m_UIInputBlocker = inputBlocker;
    m_UIInputBlockerVirtualObject = UIManager::I()->AddPanel(inputBlocker->GetRectTransform());
    if (const Handle<Button> button = inputBlocker->GetComponent<Button>())
        button->onClick.Add(this, &UIInputBlockingLayer::ReportTap);
}

Routine UIInputBlockingLayer::OnStart(const ScenePtr& nextScene) {
    if (!m_UIInputBlocker)
        return {};
    // A wait left over from the last transition would otherwise set m_EnableDispatch in the middle
    // of this one, if the two come within half a second.
    m_Waiting.Stop();
    m_EnableDispatch = false;
    if (const auto screen = nextScene.As<IHasSceneUI>()) {
        screen->PrepareSceneUI();
        UIManager::I()->SetBG(m_UIInputBlockerVirtualObject, screen->GetSceneUI());
        const auto blocking = nextScene.As<IHasUIInputBlockingLayer>();
        // A scene that does not implement IHasUIInputBlockingLayer gets the panel switched off.
        m_UIInputBlocker->GetSceneObject()->SetActive(blocking && blocking->ActiveInputBlock());
    }
    return {};
}

Routine UIInputBlockingLayer::OnFinish() {
    if (m_UIInputBlocker)
        m_Waiting = GameSceneManagerBase::I()->StartRoutine(EnableDispatchWhenSettled());
    return {};
}

Routine UIInputBlockingLayer::EnableDispatchWhenSettled() {
    co_await WaitSeconds(DispatchWait);
    m_EnableDispatch = true;
}

void UIInputBlockingLayer::ReportTap() const {
    // Made once, as the name is too long to be held without allocating.
    static const Value tapEvent(UIScene<>::UI_TAP_INPUT_BLOCK_PANEL);
    // A tap that comes too early is dropped, not kept for later.
    if (m_EnableDispatch)
        GameSceneManagerBase::I()->Dispatch(tapEvent);
}

} // namespace Velk
