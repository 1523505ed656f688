#pragma once

/// Declares a method of a view model and publishes it as the event of the same name.
///
///     VELK_EVENT(ClickOk);
///     VELK_EVENT(SelectTab, int index) { m_Tab.Set(index); }
#define VELK_EVENT(Name, ...)                                                                                          \
    ::Nivora::DataBinding::EventMethod m_##Name##Publication{this, #Name,                                              \
                                                             &std::remove_pointer_t<decltype(this)>::Name};            \
    void Name(__VA_ARGS__)

namespace Nivora::DataBinding {

class ViewModel;

using EventArguments = std::span<const Value>;
using EventCallback = Action<EventArguments>;

/// Throws ArgumentException unless there are that many.
void RequireArgumentCount(EventArguments arguments, std::size_t count);

/// Calls `function` with the arguments as Args. Throws if their number or their types differ.
template <class... Args, class F>
void CallWithArguments(const F& function, EventArguments arguments) {
    RequireArgumentCount(arguments, sizeof...(Args));
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        function(arguments[I].template As<std::remove_cvref_t<Args>>()...);
    }(std::index_sequence_for<Args...>());
}

template <class... Args>
EventCallback ToEventCallback(const Action<Args...>& callback) {
    return [callback](EventArguments arguments) { CallWithArguments<Args...>(callback, arguments); };
}

/// The callbacks that are registered under one event name of a context.
class EventProvider final : public Object {
public:
    using CanExecuteDelegate = Func<bool()>;

    struct ProvideEvent {
        void Invoke(EventArguments arguments) const;

        DataBinding::EventCallback EventCallback;
        CanExecuteDelegate CanExecute;
    };

    void RegisterEvent(const EventCallback& eventCallback, const CanExecuteDelegate& canExecute = nullptr);
    /// The first one that is a copy of this callback.
    void UnregisterEvent(const EventCallback& eventCallback);

    /// Runs over a snapshot, so callbacks may register, unregister and invoke. Allocates nothing.
    void Invoke(EventArguments arguments = {}) const;

    /// Valid until the next change.
    std::span<const ProvideEvent> ProvideEvents() const { return *_provideEvents; }
    int ProvideEventCount() const { return static_cast<int>(_provideEvents->size()); }

private:
    using List = std::vector<ProvideEvent>;

    List& Edit();

    std::shared_ptr<List> _provideEvents = std::make_shared<List>(); // shared with running invocations
};

namespace EventProviderExtensions {

/// Does nothing without a provider.
template <class... Args>
void SafeInvoke(const Ptr<EventProvider>& provider, const Args&... arguments) {
    if (provider)
        provider->Invoke(std::array<Value, sizeof...(Args)>{Value(arguments)...});
}

} // namespace EventProviderExtensions

/// One callback on an event, until Dispose. Dropping the registration leaves the callback in place.
class EventRegistration {
public:
    EventRegistration() = default;
    EventRegistration(Ptr<EventProvider> provider, EventCallback callback,
                      const EventProvider::CanExecuteDelegate& canExecute = nullptr);

    explicit operator bool() const { return _provider != nullptr; }
    bool operator==(const EventRegistration&) const = default;
    void Dispose();

private:
    Ptr<EventProvider> _provider;
    EventCallback _callback;
};

/// Attaches a callback to an event of `owner`, for as long as that exists.
void PublishEvent(ViewModel* owner, std::string_view name, const EventCallback& callback);

/// As a member of a view model, publishes one of its methods. VELK_EVENT is shorter, unless the names differ or the
/// method is virtual or has a result.
///
///     EventMethod m_Back{this, "Back", &MenuViewModel::ClickClose};
struct EventMethod {
    template <class Owner, class R, class C, class... Args>
    EventMethod(Owner* owner, std::string_view name, R (C::*method)(Args...)) {
        const Engine::Detail::BoundMethod<C, R(Args...)> bound{owner, method};
        PublishEvent(owner, name, {owner, [bound](EventArguments given) { CallWithArguments<Args...>(bound, given); }});
    }
};

/// An event of a view model to which others, typically its screen, attach handlers. It publishes itself as it is
/// constructed.
///
///     EventContainer<int> m_TapItemEvent{this, "TapItemEvent"};
template <class... Args>
class EventContainer {
public:
    /// Unpublished.
    EventContainer() = default;
    template <class Owner>
    EventContainer(Owner* owner, std::string_view name) {
        const auto invoke = [this](const Args&... args) { Invoke(args...); };
        PublishEvent(owner, name,
                     {owner, [invoke](EventArguments given) { CallWithArguments<Args...>(invoke, given); }});
    }
    EventContainer(const EventContainer&) = delete;
    EventContainer& operator=(const EventContainer&) = delete;

    void AddHandler(const Action<Args...>& action) { _handler.Add(action); }
    template <class Owner, class F>
    void AddHandler(const Owner& owner, F function) {
        _handler.Add(owner, std::move(function));
    }
    /// The latest occurrence.
    void RemoveHandler(const Action<Args...>& action) { _handler.Remove(action); }
    template <class Owner, class Method>
    void RemoveHandler(const Owner& owner, Method method) {
        _handler.Remove(owner, method);
    }
    void CleanHandler() { _handler.Clear(); }

    /// While the filter answers false, invoking does nothing.
    void SetFilter(Func<bool()> filter) { _filter = std::move(filter); }

    void Invoke(const Args&... args) const {
        if (!_filter || _filter())
            _handler(args...);
    }

private:
    Action<Args...> _handler;
    Func<bool()> _filter;
};

} // namespace Nivora::DataBinding
