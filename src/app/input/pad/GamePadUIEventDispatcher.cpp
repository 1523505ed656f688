/*
 * Sends gamepad keys to the SceneUI registered last. Input callbacks either store a key through
 * Queue, for UpdateStep to send, or send it at once through DispatchNow, and both ways meet in
 * Dispatch. Y and B fall back to m_UIPadInput when the top screen does not take them.
 */
#include "app/input/pad/GamePadUIEventDispatcher.h"

#include "app/input/InputManager.h"
#include "app/input/pad/UIPadInput.h"
#include "app/sceneui/SceneUI.h"

namespace Velk {

VELK_REGISTER(GamePadUIEventDispatcher) {}

void GamePadUIEventDispatcher::WhenStarted() {
    Listen();
}

void GamePadUIEventDispatcher::Listen() {
    const Handle<InputManager> input = InputManager::I();
    // UpdateStep calls this each time, so the check keeps the callbacks from being added twice to
    // the same manager, while a new manager is still picked up.
    if (!input || m_ListensTo == input)
        return;
    m_ListensTo = input;
    input->InGameUI().Menu()->onPerformed.Add(this, &GamePadUIEventDispatcher::OnMenu);
    input->InGameUI().QuestGoal()->onPerformed.Add(this, &GamePadUIEventDispatcher::OnView);
    input->OutGameUI().SetCallbacks(this);
}

void GamePadUIEventDispatcher::RegisterUI(const Ptr<SceneUI>& ui) {
    m_UIList.push_back(ui);
}

void GamePadUIEventDispatcher::UnregisterUI(const Ptr<SceneUI>& ui) {
    std::erase(m_UIList, ui);
}

void GamePadUIEventDispatcher::Queue(const InputContext& context, Key key) {
    if (context.Performed())
        OnInputKey(key);
}

void GamePadUIEventDispatcher::DispatchNow(const InputContext& context, Key key) {
    if (context.Performed())
        Dispatch(key);
}

void GamePadUIEventDispatcher::OnInputKey(Key key) {
    // The first key wins; later ones are dropped until UpdateStep empties the slot.
    if (m_InputKey == Key::None)
        m_InputKey = key;
}

void GamePadUIEventDispatcher::UpdateStep() {
    // The scene manager starts before the scene that holds the input manager.
    Listen();
    // The slot is emptied before the dispatch, so a key queued during it is kept for the next
    // step.
    if (m_InputKey != Key::None)
        Dispatch(std::exchange(m_InputKey, Key::None));
}

void GamePadUIEventDispatcher::Dispatch(Key key) {
    // A key that comes while the lock is held is dropped, not kept for later.
    if (m_DispatchLocker->IsLocked() || m_UIList.empty())
        return;
    if (const Ptr<SceneUI> top = m_UIList.back(); top->DispatchGamePadEvent(key) || !m_UIPadInput)
        return;
    if (key == Key::Y)
        m_UIPadInput->OnLongTap();
    else if (key == Key::B)
        m_UIPadInput->OnCancel();
}

} // namespace Velk
