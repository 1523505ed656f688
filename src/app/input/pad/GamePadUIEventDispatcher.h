#pragma once

#include "app/input/actions/ActionMaps.h"
#include "app/input/pad/GamePadControllInfo.h"
#include "engine/scene/Component.h"
#include "framework/core/Locker.h"

namespace Velk {

class InputManager;
class SceneUI;
class UIPadInput;

/// Hands the gamepad's menu buttons to the screen on top, and B and Y to the cursor when the screen leaves them. Of the
/// buttons of one frame only the first counts.
class GamePadUIEventDispatcher : public Component, public IOutGameUIActions, public IHasLockable {
public:
    void SetUIPadInput(const Handle<UIPadInput>& cursor) { m_UIPadInput = cursor; }
    void RegisterUI(const Ptr<SceneUI>& ui);
    void UnregisterUI(const Ptr<SceneUI>& ui);
    /// Nothing is dispatched while it is locked.
    Ptr<ILockable> GetLockable() override { return m_DispatchLocker; }

    /// Queues the key for the next update step, unless one is waiting.
    void OnInputKey(GamePadIconType key);
    void Dispatch(GamePadIconType key);

private:
    using Key = GamePadIconType;

    void WhenStarted() override;
    /// Takes the input manager's actions, once there is one.
    void Listen();
    void UpdateStep() override;
    void Queue(const InputContext& context, Key key);
    void DispatchNow(const InputContext& context, Key key);

    void OnSubmit(const InputContext& context) override { Queue(context, Key::A); }
    void OnCancel(const InputContext& context) override { Queue(context, Key::B); }
    void OnX(const InputContext& context) override { Queue(context, Key::X); }
    void OnY(const InputContext& context) override { Queue(context, Key::Y); }
    void OnLB(const InputContext& context) override { Queue(context, Key::LB); }
    void OnRB(const InputContext& context) override { Queue(context, Key::RB); }
    void OnLT(const InputContext& context) override { Queue(context, Key::LT); }
    void OnRT(const InputContext& context) override { Queue(context, Key::RT); }
    void OnMenu(const InputContext& context) override { Queue(context, Key::Menu); }
    void OnView(const InputContext& context) override { Queue(context, Key::View); }
    void OnDPadUp(const InputContext& context) override { Queue(context, Key::DPadUp); }
    void OnDPadLeft(const InputContext& context) override { Queue(context, Key::DPadLeft); }
    void OnDPadRight(const InputContext& context) override { Queue(context, Key::DPadRight); }
    void OnDPadDown(const InputContext& context) override { Queue(context, Key::DPadDown); }
    void OnLeftStick(const InputContext& context) override { DispatchNow(context, Key::LeftStick); }
    void OnRightStick(const InputContext& context) override { DispatchNow(context, Key::RightStick); }

    std::vector<Ptr<SceneUI>> m_UIList;
    Handle<UIPadInput> m_UIPadInput;
    Handle<InputManager> m_ListensTo;
    Ptr<Locker> m_DispatchLocker = Make<Locker>(nullptr);
    Key m_InputKey = Key::None;
};

} // namespace Velk
