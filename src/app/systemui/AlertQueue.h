#pragma once

#include "app/systemui/Alert.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Locker.h"

namespace Velk {

class UIManager;
class UIPadInput;

/// The UI manager's alerts: one at a time, oldest first, with all other input locked meanwhile.
class AlertQueue final : public Object {
public:
    AlertQueue(Handle<UIManager> manager, Ptr<SceneObject> alertTemplate)
        : m_Manager(std::move(manager)), m_Template(std::move(alertTemplate)) {}

    void Add(Alert alert);

private:
    void ShowNext();
    void Close(bool goesOn);
    void TakeInput(const Alert& alert);
    void ReturnInput();

    Handle<UIManager> m_Manager;
    Ptr<SceneObject> m_Template;
    std::deque<Alert> m_Waiting;
    /// None while no alert is on screen.
    Handle<SceneObject> m_View;
    Ptr<LockHandle> m_InputLock;
    /// Set if it shows the alert's button guide.
    Handle<UIPadInput> m_PadInput;
};

} // namespace Velk
