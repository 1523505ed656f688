#include "framework/binding/binders/IBinder.h"

#include "framework/binding/binders/ContextHelper.h"
#include "framework/binding/converters/Converter.h"
#include "framework/logging/Log.h"

namespace Nivora::DataBinding {

Logging::LogContext& BindingLog() {
    static Logging::LogContext& log = LibraryLogs::Context().CreateContext("binding");
    return log;
}

Logging::LogContext& BinderLog() {
    static Logging::LogContext& log = LibraryLogs::Context().CreateContext("binder");
    return log;
}

namespace IBinderExtensions {

bool TryRegister(Component& component) {
    const Handle<ContextBinder> contextBinder = ContextHelper::GetBelongingContext(component);
    if (!contextBinder) {
        VELK_LOG_TRACE(BinderLog(), "failed to register: {0}", &component);
        return false;
    }
    VELK_LOG_TRACE(BinderLog(), "register: {0}", &component);
    contextBinder->Register(Handle<Component>(&component).Cast<IDataBindingComponent>());
    return true;
}

std::vector<Handle<ConverterBase>> CollectConverters(const Component& binder) {
    std::vector<Handle<ConverterBase>> converters = binder.GetComponents<ConverterBase>();
    std::erase_if(converters, [&](const Handle<ConverterBase>& converter) { return converter->Target() != &binder; });
    return converters;
}

void DestroyConverters(const IBinder& binder) {
    for (const Handle<ConverterBase>& converter : binder.Converters())
        Destroy(converter);
}

Value ConvertFromValue(const IBinder& binder, const Ptr<IContext>& context, Value value) {
    for (const Handle<ConverterBase>& converter : binder.Converters()) {
        if (converter)
            value = converter->ConvertFromValue(context, value);
    }
    return value;
}

Value ConvertToValue(const IBinder& binder, const Ptr<IContext>& context, Value value) {
    for (const Handle<ConverterBase>& converter : binder.Converters()) {
        if (converter)
            value = converter->ConvertToValue(context, value);
    }
    return value;
}

void LogValueFailure(const Component& component, const TypeInfo& expected, std::string_view path, const Value& value) {
    VELK_LOG_WITH(Error, BinderLog(), &component, "ClassName:{0}\nBinderType:{1}\nPath:{2}\nValue:{3}",
                  component.GetTypeInfo().Name(), expected.Name(), path, value);
}

} // namespace IBinderExtensions
} // namespace Nivora::DataBinding
