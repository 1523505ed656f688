#pragma once

namespace Nivora::DataBinding {

class ViewModel;

/// The type that binding reports for a T: for a Ptr or a Handle, the class that it points at.
template <class T>
const TypeInfo& ValueTypeOf() {
    if constexpr (Engine::Detail::IsPtr<T> || Engine::Detail::IsWeak<T>)
        return TypeOf<typename T::Element>();
    else
        return TypeOf<T>();
}

/// A context that is told when it becomes, or stops being, the value of a selection property.
class ISelectableContext {
public:
    virtual ~ISelectableContext() = default;
    virtual bool Selected() const = 0;
    virtual void SetSelected(bool selected) = 0;
};

/// How a property starts, for the rare one that needs more than a first value.
struct PropertyInitializer {
    bool Selection = false;
    bool CallDefaultConstructor = false;
};

/// An observable value of any type. It is a member of its view model, and publishes itself as it is constructed.
class PropertyBase {
public:
    /// Unpublished.
    PropertyBase() = default;
    PropertyBase(ViewModel* owner, std::string_view name, Value value = nullptr);
    /// The same, with the first value built in place.
    template <class T>
        requires(!std::same_as<T, Value>)
    PropertyBase(ViewModel* owner, std::string_view name, const T& value) : _value(value) {
        Publish(owner, name);
    }
    PropertyBase(const PropertyBase&) = delete;
    PropertyBase& operator=(const PropertyBase&) = delete;
    virtual ~PropertyBase() = default;

    static PropertyInitializer CreateSelection() { return {.Selection = true}; }
    static PropertyInitializer CreateNew() { return {.CallDefaultConstructor = true}; }

    virtual const TypeInfo& GetValueType() const { return TypeOf<Value>(); }
    const Value& GetValue() const { return _value; }
    /// Stores and notifies, unless the value is equal to the present one. The type is not checked.
    void SetValue(Value value);
    void SetValueWithoutEvent(Value value) { _value = std::move(value); }
    /// Calls the callbacks with the present value, for when what it refers to has changed inside.
    void Notify() const;

    /// Made the first time that anyone listens: most properties of a list's rows are never bound, and a property
    /// that nobody listens to stays small and calls nobody.
    Action<Value>& OnValueChangedEvent();
    /// None for an unpublished property.
    Weak<Object> Owner() const { return m_Owner; }
    /// The property itself when it disposes what it holds with its view model, else none. Cheaper than a cast, which
    /// a view model of many members would make for each of them as it is disposed.
    virtual IDisposable* AsDisposable() { return nullptr; }
    /// Called as the view model hands the property out by its path, before anyone reads it.
    virtual void Requested() {}

protected:
    bool Holds(const TypeInfo& type, const void* instance) const;
    void Publish(ViewModel* owner, std::string_view name);
    void AddSelectionHandling();

private:
    struct Listeners;
    struct ListenersDeleter {
        void operator()(Listeners* listeners) const;
    };

    Object* m_Owner = nullptr; // contains this property
    Value _value;
    std::unique_ptr<Listeners, ListenersDeleter> _listeners;
};

/// What every typed property can do besides being written.
template <class T>
class IProperty : public PropertyBase {
public:
    IProperty() { SetValueWithoutEvent(Initial()); }
    IProperty(ViewModel* owner, std::string_view name) : PropertyBase(owner, name, First()) {}
    IProperty(ViewModel* owner, std::string_view name, const T& value) : PropertyBase(owner, name, value) {}

    const TypeInfo& GetValueType() const override { return ValueTypeOf<T>(); }

    /// T's default while nothing is stored. Throws InvalidCastException if something else is.
    virtual T Get() { return Stored(); }

    /// Calls a method or a lambda with each new value, for as long as `owner` exists.
    template <class Owner, class F>
    void Observe(const Owner& owner, F onChange) {
        OnValueChangedEvent().Add(owner, [typed = Action<T>(owner, std::move(onChange))](const Value& value) {
            typed(value.IsNone() ? T() : value.As<T>());
        });
    }

protected:
    T Stored() const { return GetValue().IsNone() ? T() : GetValue().template As<T>(); }

private:
    /// A text starts as none, which a binder can tell from the empty text.
    static Value Initial() { return std::same_as<T, std::string> ? Value() : Value(T()); }
    /// The same, for the value to be built in place.
    static auto First() {
        if constexpr (std::same_as<T, std::string>)
            return nullptr;
        else
            return T();
    }
};

/// An observable T.
///
///     Property<int> m_Level{this, "Level", 1};
///     Property<Ptr<Sprite>> m_Icon{this, "Icon"};
template <class T>
class Property : public IProperty<T> {
    static constexpr bool IS_TEXT = std::same_as<T, std::string>;
    static constexpr bool IS_REFERENCE = Engine::Detail::IsPtr<T> || Engine::Detail::IsWeak<T>;
    using Argument = std::conditional_t<IS_TEXT, std::string_view, const T&>;

public:
    using IProperty<T>::IProperty;
    Property(ViewModel* owner, std::string_view name, const T& value) : IProperty<T>(owner, name, value) {}
    template <std::same_as<PropertyInitializer> Initializer>
    Property(ViewModel* owner, std::string_view name, Initializer initializer) : IProperty<T>(owner, name) {
        if (initializer.Selection)
            this->AddSelectionHandling();
        if constexpr (Engine::Detail::IsPtr<T>) {
            if (initializer.CallDefaultConstructor)
                this->SetValue(ValueTypeOf<T>().Create());
        }
    }

    T Get() final { return this->Stored(); }
    T Get() const { return this->Stored(); }

    /// Writing an equal value calls nobody and allocates nothing.
    void Set(Argument value) {
        if constexpr (IS_TEXT) {
            const auto* held = this->GetValue().template TryGet<std::string>();
            if (held && *held == value)
                return;
        } else if constexpr (!IS_REFERENCE && !Engine::Detail::IsOptional<T>) {
            if (this->Holds(TypeOf<T>(), &value))
                return;
        }
        this->SetValue(value);
    }
    /// Back to no text. A template, so that `Set({})` writes the empty text rather than choosing this.
    template <std::same_as<std::nullptr_t> None>
        requires(IS_TEXT)
    void Set(None) {
        this->SetValue(nullptr);
    }
};

/// A view model that its owner publishes but seldom uses, made the first time that it is asked for: by its path, as a
/// layout binds it, or by the owner through Made. A list's many rows then do not build what few of them show.
///
///     OnDemandProperty<SimpleAnimationControllerViewModel> m_Effect{this, "Effect"};
template <class T>
class OnDemandProperty final : public Property<Ptr<T>> {
public:
    OnDemandProperty(ViewModel* owner, std::string_view name) : Property<Ptr<T>>(owner, name) {}

    /// The view model, made now if it was not yet.
    Ptr<T> Made() {
        Requested();
        return this->Get();
    }
    void Requested() override {
        if (this->GetValue().IsNone())
            this->Set(Make<T>());
    }
};

/// One callback on a property, until Dispose. It keeps the property, and so its view model, alive.
class PropertySubscription {
public:
    PropertySubscription() = default;
    PropertySubscription(Ptr<PropertyBase> property, Action<Value> onChange);

    explicit operator bool() const { return _property != nullptr; }
    bool operator==(const PropertySubscription&) const = default;

    /// Calls this callback alone, with the stored value.
    void Fire() const;
    void Dispose();

private:
    Ptr<PropertyBase> _property;
    Action<Value> _onChange;
};

} // namespace Nivora::DataBinding
