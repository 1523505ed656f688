#pragma once

#include "framework/binding/model/Collection.h"
#include "framework/binding/model/Events.h"
#include "framework/binding/model/Property.h"

namespace Nivora::DataBinding {

/// All that a layout sees of a view model: members by exact name. An unknown name gives none, and a member that is
/// handed out keeps its context alive.
class IContext {
public:
    virtual ~IContext() = default;

    virtual Ptr<PropertyBase> GetProperty(std::string_view path) = 0;
    virtual Ptr<CollectionBase> GetCollection(std::string_view path) = 0;
    virtual Ptr<EventProvider> GetEventProvider(std::string_view path) = 0;
    /// Creates the event if need be. The callback stays until the registration is disposed.
    virtual EventRegistration RegisterEvent(std::string_view path, const EventCallback& eventCallback,
                                            const EventProvider::CanExecuteDelegate& canExecute = nullptr) = 0;
};

namespace IContextExtensions {

/// Warns and gives none if the property is of another type.
template <class T>
Ptr<Property<T>> GetProperty(IContext& context, std::string_view path);

/// Not fired yet. Throws ArgumentException when the context has no such property.
PropertySubscription SubscribeProperty(IContext& context, std::string_view path, const Action<Value>& onChange);
/// Not fired yet. Throws ArgumentException when the context has no such collection.
CollectionSubscription SubscribeCollection(IContext& context, std::string_view path,
                                           const Weak<ICollectionHandler>& handler);

/// True even once every callback has been unregistered.
bool HasEvent(IContext& context, std::string_view path);

template <class... Args>
EventRegistration RegisterEvent(IContext& context, std::string_view path, const Action<Args...>& eventCallback,
                                const EventProvider::CanExecuteDelegate& canExecute = nullptr) {
    return context.RegisterEvent(path, ToEventCallback(eventCallback), canExecute);
}

/// Publishes on `context`, for good, the methods of another object that are registered with an EventMethodAttribute.
void RegisterEventMethod(IContext& context, const Ptr<Object>& object);

void WarnOfTypeMismatch(std::string_view path);

template <class T>
Ptr<Property<T>> GetProperty(IContext& context, std::string_view path) {
    const Ptr<PropertyBase> property = context.GetProperty(path);
    if (property && !property.Is<Property<T>>())
        WarnOfTypeMismatch(path);
    return property.As<Property<T>>();
}

} // namespace IContextExtensions

/// Marks a registered method for RegisterEventMethod. A view model's own methods use VELK_EVENT.
struct EventMethodAttribute {
    std::string Name;
};

} // namespace Nivora::DataBinding
