/*
 * Carries values between one context property and a binder's element. At creation a binder
 * registers itself; binding then resolves its path, subscribes to the property and fires once to
 * deliver the present value. Incoming values are kept raw and converted before OnValueChanged,
 * while WriteBack converts the other way and mutes the binder as it stores. A value written before
 * there is a context waits for the binding.
 */
#include "framework/binding/binders/Binder.h"

#include "framework/binding/binders/ContextBinder.h"
#include "framework/logging/Log.h"

namespace Nivora::DataBinding {

VELK_REGISTER(BinderBase) {
    VELK_FIELDS(_path);
}

void BinderBase::WhenCreated() {
    _converters = IBinderExtensions::CollectConverters(*this);
    OnAwake();
    // Comes last because registering can bind at once, and the first value already needs the
    // converters and whatever OnAwake finds.
    IBinderExtensions::TryRegister(*this);
}

void BinderBase::WhenDestroyed() {
    Clear();
    // The context is still held here, so a derived class can use WriteBack in OnDestroyBinder; the
    // subscription has already gone.
    OnDestroyBinder();
    _context = nullptr;
}

void BinderBase::Clear() {
    _suppressValueChanged = false;
    _subscription.Dispose();
}

void BinderBase::Bind(ContextBinder& contextBinder) {
    std::string_view path = _path;
    Handle<ContextBinder> source = &contextBinder;
    ContextBinder::ResolveParent(path, source);
    Bind(source->BoundContext(), path);
}

void BinderBase::Bind(Ptr<IContext> context, std::string_view path) {
    if (path.empty()) {
        VELK_LOG_WITH(Warning, BinderLog(), this, "{0} にバインドされているプロパティ名が空または null です。",
                      GetSceneObject()->Name());
    }
    if (!ContextBinder::ResolveHierarchyOf(*this, _path, path, context))
        return;
    _actualPath = path;
    _context = context;
    _subscription.Dispose();
    _subscription = IContextExtensions::SubscribeProperty(*context, path, {this, &BinderBase::OnConvertedValueChanged});
    _subscription.Fire();

    // The flag and the value are taken out before the write, so a pending value is applied once.
    // The first Fire showed the property's old value, the write stores the pending one unheard,
    // and the second Fire shows the result.
    if (std::exchange(_needToApply, false)) {
        WriteBack(std::exchange(_applyingValue, nullptr));
        if (_subscription)
            _subscription.Fire(); // the element has just been given the property's former value
    }
}

void BinderBase::SetValue(const Value& value) {
    if (value != _value)
        OnConvertedValueChanged(value);
}

void BinderBase::OnConvertedValueChanged(const Value& value) {
    // The raw value isn't updated either while muted, so RawValue keeps what last came in from the
    // property.
    if (_suppressValueChanged)
        return;
    _value = value;
    if (_converters.empty())
        OnValueChanged(value);
    else
        OnValueChanged(IBinderExtensions::ConvertFromValue(*this, _context, value));
}

void BinderBase::WriteBack(const Value& value) {
    if (!_context) {
        // Each further write while unbound replaces the last, so only the newest value reaches the
        // property.
        _applyingValue = value;
        _needToApply = true;
        return;
    }
    const Ptr<PropertyBase> property = _context->GetProperty(_actualPath);
    if (!property) {
        VELK_LOG_WITH(Warning, BinderLog(), this, "propertyが見つかりませんでした。pathが間違っていませんか? path={0}",
                      _path);
        return;
    }
    // The former state is restored, not simply set to false, so that a write nested inside another
    // doesn't unmute the outer one. The catch does the same when a converter or the property
    // throws.
    const bool wasSuppressed = std::exchange(_suppressValueChanged, true);
    try {
        property->SetValue(IBinderExtensions::ConvertToValue(*this, _context, value));
    } catch (...) {
        _suppressValueChanged = wasSuppressed;
        throw;
    }
    _suppressValueChanged = wasSuppressed;
}

void BinderBase::LogFailure(const Value& value) const {
    IBinderExtensions::LogValueFailure(*this, GetElementType(), _path, value);
}

} // namespace Nivora::DataBinding
