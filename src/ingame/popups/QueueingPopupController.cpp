/*
 * Shows popups one at a time from a first-in, first-out list. A popup is shown at once or queued,
 * and when the current one reports completion the next living one is shown. Popups are held
 * weakly, so something else must keep them alive while they wait.
 */
#include "ingame/popups/QueueingPopupController.h"

namespace Velk {

VELK_REGISTER(QueueingPopupController) {}

IQueueingPopup* QueueingPopupController::AsPopup(const Weak<Object>& popup) {
    return popup ? dynamic_cast<IQueueingPopup*>(popup.Get()) : nullptr;
}

IQueueingPopup* QueueingPopupController::Current() const {
    return AsPopup(m_CurrentExecute);
}

void QueueingPopupController::Enqueue(const Ptr<Object>& popup) {
    AsPopup(popup)->Register(Weak<IPopupControllerHandler>(this));
    m_PopupQueueingList.emplace_back(popup);
}

void QueueingPopupController::TryShow(const Ptr<Object>& popup) {
    if (!AsPopup(popup))
        return;
    if (m_IsBusy) {
        Enqueue(popup);
        return;
    }
    // The turn is recorded before Show, so a popup that completes inside Show is already
    // recognized as current.
    m_CurrentExecute = popup;
    m_IsBusy = true;
    AsPopup(popup)->Register(Weak<IPopupControllerHandler>(this));
    AsPopup(popup)->Show();
}

void QueueingPopupController::Requeue(const Ptr<Object>& popup) {
    if (!AsPopup(popup))
        return;
    // Queued before its turn ends: with A showing and B waiting, the list becomes B, A and B shows
    // next. With nothing else waiting, A is shown again at once.
    Enqueue(popup);
    OnPopupComplete(*AsPopup(popup));
}

void QueueingPopupController::OnPopupComplete(IQueueingPopup& popup) {
    if (Current() != &popup) {
        const auto found = std::ranges::find_if(
            m_PopupQueueingList, [&popup](const Weak<Object>& queued) { return AsPopup(queued) == &popup; });
        if (found != m_PopupQueueingList.end())
            m_PopupQueueingList.erase(found);
        return;
    }
    m_CurrentExecute = nullptr;
    Resume();
}

void QueueingPopupController::Resume() {
    m_IsBusy = false;
    while (!m_PopupQueueingList.empty()) {
        const Ptr<Object> next = m_PopupQueueingList.front().Pin();
        // The entry leaves the list before Show, which may complete at once and enter Resume
        // again.
        m_PopupQueueingList.erase(m_PopupQueueingList.begin());
        if (!AsPopup(next))
            continue;
        m_IsBusy = true;
        m_CurrentExecute = next;
        AsPopup(next)->Show();
        return;
    }
}

void QueueingPopupController::RequestStopAllQueueing(bool clear) {
    // Collected first, with owning pointers, because a popup that stops may report completion and
    // change the queue during the loop.
    std::vector<Ptr<Object>> popups;
    if (const Ptr<Object> current = m_CurrentExecute.Pin())
        popups.push_back(current);
    for (const Weak<Object>& queued : m_PopupQueueingList)
        if (const Ptr<Object> popup = queued.Pin())
            popups.push_back(popup);
    for (const Ptr<Object>& popup : popups)
        if (auto* stoppable = dynamic_cast<ICanStopPopup*>(popup.Get()))
            stoppable->RequestStop(clear);
}

} // namespace Velk
