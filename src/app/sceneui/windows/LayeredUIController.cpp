/*
 * Keeps the active handlers sorted and, after each change, tells the observers whether their
 * priority is the one in front. Handlers reach the controller through a weak link, while the
 * controller's lists own the handlers.
 */
#include "app/sceneui/windows/LayeredUIController.h"

namespace Velk {

Ptr<LayeredUIHandler> LayeredUIController::CreateHandler(int priority, Action<> onFront, Action<> onBehind) {
    // This only ever falls: after handlers of 5 and 2 it stays 2, even once the latter is
    // disposed.
    m_BasePriority = std::min(m_BasePriority, priority);
    return m_ObserverList.emplace_back(Make<LayeredUIHandler>(this, priority, std::move(onFront), std::move(onBehind)));
}

void LayeredUIController::Activate(const Ptr<LayeredUIHandler>& handler) {
    // A repeated activation adds no second entry and notifies nobody.
    if (std::ranges::count(m_ActiveHandlers, handler) > 0)
        return;
    // Goes before the first entry that is not lower, so the list stays ascending and its last
    // entry is the front: a 2 added to 1, 3 gives 1, 2, 3.
    const auto isNotLower = [&](const Ptr<LayeredUIHandler>& active) { return active->Priority >= handler->Priority; };
    m_ActiveHandlers.insert(std::ranges::find_if(m_ActiveHandlers, isNotLower), handler);
    NotifyPriorityChange();
}

void LayeredUIController::Deactivate(const Ptr<LayeredUIHandler>& handler) {
    if (std::erase(m_ActiveHandlers, handler) > 0)
        NotifyPriorityChange();
}

// Walks a copy of the list, because a callback may create or dispose handlers; one created
// meanwhile is not told in this round.
void LayeredUIController::NotifyPriorityChange() {
    // The front is read anew for each, since a handler may answer by changing it.
    for (const Ptr<LayeredUIHandler>& handler : std::vector(m_ObserverList))
        handler->OnNotifyPriorityChange(m_ActiveHandlers.empty() ? m_BasePriority : m_ActiveHandlers.back()->Priority);
}

LayeredUIHandler::LayeredUIHandler(Weak<LayeredUIController> controller, int priority, Action<> onFront,
                                   Action<> onBehind)
    : Priority(priority), m_Controller(std::move(controller)), m_OnFront(std::move(onFront)),
      m_OnBehind(std::move(onBehind)) {}

void LayeredUIHandler::Activate() {
    if (m_Controller)
        m_Controller->Activate(this);
}

void LayeredUIHandler::Deactivate() {
    if (m_Controller)
        m_Controller->Deactivate(this);
}

void LayeredUIHandler::Dispose() {
    // Keeps this handler alive to the end of the method, since the erase below may drop the last
    // other reference.
    const Ptr<LayeredUIHandler> self = this;
    m_OnFront.Clear();
    m_OnBehind.Clear();
    // With the link emptied, later calls to Activate, Deactivate or Dispose no longer reach the
    // controller.
    if (const Weak<LayeredUIController> controller = std::exchange(m_Controller, nullptr))
        std::erase(controller->m_ObserverList, self);
}

} // namespace Velk
