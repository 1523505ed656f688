#pragma once

#include "framework/binding/binders/IBinder.h"

namespace Nivora::DataBinding {

/// Follows one property of the context above its scene object, through its converters. The path may start with a "^"
/// for each context binder to go up, and reach into child contexts with dots.
class BinderBase : public Component, public IBinder {
public:
    const std::string& Path() const override { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    const TypeInfo& ElementType() const final { return GetElementType(); }
    std::span<const Handle<ConverterBase>> Converters() const override { return _converters; }

    /// The last value that came from the property, before conversion.
    const Value& RawValue() const { return _value; }
    /// Applies a different value as though the property had sent it.
    void SetValue(const Value& value);

    void Bind(ContextBinder& contextBinder) final;

protected:
    /// Applies a converted value.
    virtual void OnValueChanged(const Value& value) = 0;
    /// At creation, before the first value: the place to find the element.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnDestroyBinder() {}
    virtual const TypeInfo& GetElementType() const { return TypeOf<Value>(); }
    virtual void Bind(Ptr<IContext> context, std::string_view path);
    /// Stops following the property.
    virtual void Clear();
    virtual void OnConvertedValueChanged(const Value& value);

    /// Converts and stores into the property, unheard by this binder. While unbound, keeps the value for the binding.
    void WriteBack(const Value& value);
    void LogFailure(const Value& value) const;

private:
    VELK_REFLECT(BinderBase);

    void WhenCreated() final;
    void WhenStarted() final { OnStart(); }
    void WhenDestroyed() final;

    std::string _path;

    Ptr<IContext> _context;
    std::string _actualPath;
    Value _value;
    std::vector<Handle<ConverterBase>> _converters;
    PropertySubscription _subscription;
    bool _suppressValueChanged = false;
    bool _needToApply = false;
    Value _applyingValue;
};

/// A binder of T. None arrives as an empty text, pointer or optional; any other mismatch is logged and thrown.
template <class T>
class Binder : public BinderBase {
public:
    /// RawValue as a T.
    T GetValue() const { return RawValue().template As<T>(); }

protected:
    virtual void OnValueChanged(const T& value) = 0;

    const TypeInfo& GetElementType() const override { return ValueTypeOf<T>(); }
    void OnValueChanged(const Value& value) override {
        try {
            if constexpr (std::same_as<T, std::string>) {
                if (const auto* text = value.TryGet<std::string>())
                    return OnValueChanged(*text); // spares a copy
            }
            OnValueChanged(value.As<T>());
        } catch (...) {
            LogFailure(value);
            throw;
        }
    }
};

/// A binder that also writes its element's changes into the property.
template <class T>
class BidirectionalBinder : public Binder<T> {
protected:
    void ApplyValue(const T& value) { this->WriteBack(value); }
};

} // namespace Nivora::DataBinding
