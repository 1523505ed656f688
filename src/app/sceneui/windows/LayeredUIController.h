#pragma once

namespace Velk {

class LayeredUIHandler;

/// Settles which of the UI parts that compete for one place is in front: the active one of the highest priority, or,
/// while none is active, the lowest priority ever created. Handlers of equal priority are in front together.
class LayeredUIController final : public Object {
public:
    /// Tells nobody. After every change of the active handlers, each handler hears whether it is in front.
    Ptr<LayeredUIHandler> CreateHandler(int priority, Action<> onFront, Action<> onBehind);

private:
    friend class LayeredUIHandler;

    void Activate(const Ptr<LayeredUIHandler>& handler);
    void Deactivate(const Ptr<LayeredUIHandler>& handler);
    void NotifyPriorityChange();

    /// By ascending priority.
    std::vector<Ptr<LayeredUIHandler>> m_ActiveHandlers;
    /// Those that are not disposed, oldest first.
    std::vector<Ptr<LayeredUIHandler>> m_ObserverList;
    int m_BasePriority = std::numeric_limits<int>::max();
};

class LayeredUIHandler final : public Object, public IDisposable {
public:
    LayeredUIHandler(Weak<LayeredUIController> controller, int priority, Action<> onFront, Action<> onBehind);

    void Activate();
    void Deactivate();
    /// It hears nothing more. If it is active it stays so, and goes on holding lower ones behind.
    void Dispose() override;

    int Priority;

private:
    friend class LayeredUIController;

    void OnNotifyPriorityChange(int frontPriority) { (Priority == frontPriority ? m_OnFront : m_OnBehind)(); }

    Weak<LayeredUIController> m_Controller;
    Action<> m_OnFront;
    Action<> m_OnBehind;
};

} // namespace Velk
