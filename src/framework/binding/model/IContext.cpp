/*
 * Looks members up by path in a context, ties callbacks or handlers to them, and publishes an
 * object's attributed methods as events. Both subscribe functions throw on a missing member before
 * BindingCensus hears of the binding, then move the member into the subscription they return.
 */
#include "framework/binding/model/IContext.h"

#include "framework/binding/model/BindingCensus.h"

#include "engine/core/Log.h"
#include "engine/core/format/Format.h"

namespace Nivora::DataBinding::IContextExtensions {
namespace {

std::string ClassNameOf(IContext& context) {
    return TypeRegistry::Of(typeid(context)).FullName();
}

} // namespace

PropertySubscription SubscribeProperty(IContext& context, std::string_view path, const Action<Value>& onChange) {
    Ptr<PropertyBase> property = context.GetProperty(path);
    if (!property) {
        throw ArgumentException(Format(
            "プロパティ `{0}.{1}` が見つかりませんでした。データバインディング設定が誤っている可能性があります。",
            ClassNameOf(context), path));
    }
    BindingCensus::Bound(context, path);
    return {std::move(property), onChange};
}

CollectionSubscription SubscribeCollection(IContext& context, std::string_view path,
                                           const Weak<ICollectionHandler>& handler) {
    Ptr<CollectionBase> collection = context.GetCollection(path);
    if (!collection)
        throw ArgumentException(Format("There is no collection {0}.{1}", ClassNameOf(context), path));
    BindingCensus::Bound(context, path);
    return {std::move(collection), handler};
}

bool HasEvent(IContext& context, std::string_view path) {
    // A ViewModel makes the provider during this lookup if the event exists, so asking is not free
    // of side effects.
    return context.GetEventProvider(path) != nullptr;
}

void RegisterEventMethod(IContext& context, const Ptr<Object>& object) {
    for (const MethodInfo& method : object->GetTypeInfo().Methods()) {
        for (const Value& attribute : method.Attributes()) {
            if (const auto* event = attribute.TryGet<EventMethodAttribute>()) {
                // The lambda holds its target weakly but `method` by reference, so the type's
                // method table must outlive the registration.
                const auto call = [target = Weak<Object>(object), &method](EventArguments arguments) {
                    method.Invoke(target.Get(), arguments);
                };
                // The returned registration is dropped, so nothing here can withdraw the event
                // later. A method with two attributes is registered under both names.
                context.RegisterEvent(event->Name, {object, call});
            }
        }
    }
}

void WarnOfTypeMismatch(std::string_view path) {
    EngineLog::Warning("Type does not match for this property. : " + std::string(path));
}

} // namespace Nivora::DataBinding::IContextExtensions
