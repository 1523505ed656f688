/*
 * Keeps the callbacks of an event and runs them with checked arguments. Invoke reads a shared list
 * that Edit copies before a change if an invocation still holds it.
 */
#include "framework/binding/model/Events.h"

#include "engine/core/format/Format.h"
#include "framework/binding/model/ViewModel.h"

namespace Nivora::DataBinding {

void RequireArgumentCount(EventArguments arguments, std::size_t count) {
    if (arguments.size() != count)
        throw ArgumentException(Format("The event takes {0} arguments, but was given {1}", count, arguments.size()));
}

void PublishEvent(ViewModel* owner, std::string_view name, const EventCallback& callback) {
    owner->PublishCallback(name, callback);
}

void EventProvider::ProvideEvent::Invoke(EventArguments arguments) const {
    // Asked at each invocation; without a condition the callback runs.
    if (!CanExecute || CanExecute())
        EventCallback(arguments);
}

void EventProvider::RegisterEvent(const EventCallback& eventCallback, const CanExecuteDelegate& canExecute) {
    Edit().push_back({eventCallback, canExecute});
}

void EventProvider::UnregisterEvent(const EventCallback& eventCallback) {
    List& events = Edit();
    if (const auto found = std::ranges::find(events, eventCallback, &ProvideEvent::EventCallback);
        found != events.end())
        events.erase(found);
}

void EventProvider::Invoke(EventArguments arguments) const {
    // This second owner makes Edit copy the list. A callback unregistered meanwhile therefore
    // still runs in this round, and a new one waits for the next.
    const std::shared_ptr<const List> snapshot = _provideEvents;
    for (const ProvideEvent& event : *snapshot)
        event.Invoke(arguments);
}

EventProvider::List& EventProvider::Edit() {
    // A count of 1 means that no invocation is running, so the list can be changed in place.
    if (_provideEvents.use_count() > 1)
        _provideEvents = std::make_shared<List>(*_provideEvents);
    return *_provideEvents;
}

EventRegistration::EventRegistration(Ptr<EventProvider> provider, EventCallback callback,
                                     const EventProvider::CanExecuteDelegate& canExecute)
    : _provider(std::move(provider)), _callback(std::move(callback)) {
    _provider->RegisterEvent(_callback, canExecute);
}

void EventRegistration::Dispose() {
    // A second Dispose does nothing, as the first one empties the registration.
    if (_provider)
        _provider->UnregisterEvent(_callback);
    *this = {};
}

} // namespace Nivora::DataBinding
