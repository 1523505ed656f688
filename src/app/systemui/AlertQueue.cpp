/*
 * Shows queued alerts one by one. Add and Close both lead to ShowNext, which does nothing while
 * m_View is set; TakeInput and ReturnInput bracket the time an alert is on screen.
 */
#include "app/systemui/AlertQueue.h"

#include "app/input/InputManager.h"
#include "app/input/pad/UIPadInput.h"
#include "app/shell/GameManager.h"
#include "app/systemui/SystemUI.h"
#include "app/systemui/UIAlert.h"
#include "app/systemui/UIManager.h"
#include "engine/scene/Instantiate.h"

namespace Velk {

void AlertQueue::Add(Alert alert) {
    m_Waiting.push_back(std::move(alert));
    ShowNext();
}

void AlertQueue::ShowNext() {
    if (m_View || m_Waiting.empty())
        return;
    // Moved out before pop_front, which destroys the element.
    const Alert alert = std::move(m_Waiting.front());
    m_Waiting.pop_front();
    m_View = Instantiate(Handle<SceneObject>(m_Template), m_Manager->GetTransform());
    TakeInput(alert);
    m_View->GetComponent<UIAlert>()->Setup(alert, {this, &AlertQueue::Close});
}

void AlertQueue::Close(bool goesOn) {
    ReturnInput();
    // m_View must be cleared before ShowNext, which would otherwise take the closed alert for one
    // still showing.
    Destroy(std::exchange(m_View, nullptr));
    if (goesOn)
        ShowNext();
    else
        GameManager::BackToTitle();
}

void AlertQueue::TakeInput(const Alert& alert) {
    if (const Handle<InputManager> input = InputManager::I()) {
        input->Untouch();
        m_InputLock = input->InputLock();
    }
    m_Manager->Lock();

    const Handle<UIPadInput> pad = m_Manager->GetSystemUI()->Find<UIPadInput>();
    if (!pad)
        return;
    if (pad->Push(Alert::AlertGamePadControllInfo(alert))) {
        // Remembered only if the push succeeded, so that ReturnInput pops nothing that was not
        // pushed here.
        m_PadInput = pad;
    } else {
        pad->Show();
        pad->ShowMouseCursor();
    }
}

void AlertQueue::ReturnInput() {
    if (const Ptr<LockHandle> lock = std::exchange(m_InputLock, nullptr))
        lock->Dispose();
    m_Manager->Unlock();
    if (const Handle<UIPadInput> pad = std::exchange(m_PadInput, nullptr))
        pad->Pop();
}

} // namespace Velk
