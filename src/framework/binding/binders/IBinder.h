#pragma once

#include "engine/scene/Component.h"
#include "framework/binding/model/IContext.h"

namespace Nivora::Logging {
class LogContext;
}

namespace Nivora::DataBinding {

class ContextBinder;
class ConverterBase;

class IHasPath {
public:
    virtual ~IHasPath() = default;
    virtual const std::string& Path() const = 0;
};

/// A component that registers with the context binder above it.
class IDataBindingComponent {
public:
    virtual ~IDataBindingComponent() = default;
    /// Called each time that binder is given a context.
    virtual void Bind(ContextBinder& contextBinder) = 0;
};

class IBinder : public IHasPath, public IDataBindingComponent {
public:
    /// What it expects at its path; Value stands for anything.
    virtual const TypeInfo& ElementType() const = 0;
    virtual std::span<const Handle<ConverterBase>> Converters() const { return {}; }
};

/// The logs of context binders ("binding") and of all other binders ("binder"). Their warnings fail a test.
Logging::LogContext& BindingLog();
Logging::LogContext& BinderLog();

namespace IBinderExtensions {

/// Registers an IDataBindingComponent with the context binder above its scene object. False when there is none.
bool TryRegister(Component& component);

/// The converters on the binder's scene object that serve it, in their order there.
std::vector<Handle<ConverterBase>> CollectConverters(const Component& binder);
void DestroyConverters(const IBinder& binder);

Value ConvertFromValue(const IBinder& binder, const Ptr<IContext>& context, Value value);
/// First converter to last here too, not in reverse.
Value ConvertToValue(const IBinder& binder, const Ptr<IContext>& context, Value value);

/// Logs which component failed on which value.
void LogValueFailure(const Component& component, const TypeInfo& expected, std::string_view path, const Value& value);

} // namespace IBinderExtensions
} // namespace Nivora::DataBinding
