#pragma once

namespace Velk {

class IPopupControllerHandler;

/// A popup that takes its turn in the queue. It is an Object, which the queue holds weakly.
class IQueueingPopup {
public:
    virtual ~IQueueingPopup() = default;
    virtual void Show() = 0;
    /// Keeps the queue, to report back to it.
    virtual void Register(Weak<IPopupControllerHandler> handler) = 0;
};

/// The queue as its popups see it.
class IPopupControllerHandler : public Object {
public:
    virtual IQueueingPopup* Current() const = 0;
    virtual void NotifyComplete(IQueueingPopup& popup) = 0;
};

/// A popup that can be asked to stop early.
class ICanStopPopup {
public:
    virtual ~ICanStopPopup() = default;
    virtual bool RequestStop(bool clear) = 0;
};

namespace PopupControllerHandlerExtensions {

inline bool IsCurrent(const Weak<IPopupControllerHandler>& handler, const IQueueingPopup& popup) {
    return handler && handler->Current() == &popup;
}

} // namespace PopupControllerHandlerExtensions

/// Lets the in-game popups take turns: one shows, the others wait in order. A popup that is gone loses its place.
class QueueingPopupController final : public IPopupControllerHandler {
public:
    bool IsBusy() const { return m_IsBusy; }
    IQueueingPopup* Current() const override;

    /// Shows the popup at once when idle, else queues it. `popup` is an Object that implements IQueueingPopup.
    void TryShow(const Ptr<Object>& popup);
    /// Puts the popup at the end of the queue and ends its present turn.
    void Requeue(const Ptr<Object>& popup);
    void NotifyComplete(IQueueingPopup& popup) override { OnPopupComplete(popup); }
    /// A popup that is not current leaves the queue; the current one's turn ends and the next begins.
    void OnPopupComplete(IQueueingPopup& popup);
    /// Shows the first queued popup, if any.
    void Resume();
    /// Asks the current popup, then every queued one, that can stop, to stop. The queue is not changed.
    void RequestStopAllQueueing(bool clear);
    std::size_t QueuedCount() const { return m_PopupQueueingList.size(); }

private:
    static IQueueingPopup* AsPopup(const Weak<Object>& popup);
    void Enqueue(const Ptr<Object>& popup);

    bool m_IsBusy = false;
    std::vector<Weak<Object>> m_PopupQueueingList;
    Weak<Object> m_CurrentExecute;
};

} // namespace Velk
