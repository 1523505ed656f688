/*
 * Stores a property's value and calls its listeners when a write changes it. Construction
 * publishes the property on its owner; SetValue then compares, stores and notifies in that order,
 * while Notify skips the comparison. Subscriptions and selection handling both hang on the one
 * listener list, which is made on first use.
 */
#include "framework/binding/model/Property.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "framework/binding/model/ViewModel.h"

namespace Nivora::DataBinding {
namespace {

/// Unlike their ==, this takes a component that is not a number as equal to another such.
bool ComponentsAreEqual(const TypeInfo& type, const void* left, const void* right) {
    return std::ranges::all_of(type.Fields(), [&](const FieldInfo& field) {
        return field.Type().Equals(field.Address(left), field.Address(right));
    });
}

Ptr<ISelectableContext> AsSelectable(const Value& value) {
    return value.AsOr<Ptr<ISelectableContext>>(nullptr);
}

} // namespace

/// The callbacks of a property that has been listened to, in memory that the next such property takes again.
struct PropertyBase::Listeners final : Recycled {
    Action<Value> OnValueChanged;
};

void PropertyBase::ListenersDeleter::operator()(Listeners* listeners) const {
    delete listeners;
}

Action<Value>& PropertyBase::OnValueChangedEvent() {
    if (!_listeners)
        _listeners.reset(new Listeners());
    return _listeners->OnValueChanged;
}

PropertyBase::PropertyBase(ViewModel* owner, std::string_view name, Value value) : _value(std::move(value)) {
    Publish(owner, name);
}

void PropertyBase::Publish(ViewModel* owner, std::string_view name) {
    m_Owner = owner;
    owner->RegisterProperty(name, *this);
}

void PropertyBase::SetValue(Value value) {
    // A value with data goes through Holds, which also wants the same stored type; none written
    // over none stops at ==.
    if (value.Data() ? Holds(*value.Type(), value.Data()) : value == _value)
        return;
    // Copied rather than moved, because the callbacks get `value` next. They find the new value
    // already stored, and one that writes the property again leaves this argument as it was.
    _value = value;
    if (_listeners)
        _listeners->OnValueChanged(value);
}

void PropertyBase::Notify() const {
    if (_listeners)
        _listeners->OnValueChanged(Value(_value)); // a copy, since a callback may write the property
}

bool PropertyBase::Holds(const TypeInfo& type, const void* instance) const {
    if (!_value.Data() || _value.StoredType() != &type)
        return false;
    if (type == TypeOf<Color>() || type == TypeOf<Vector2>())
        return ComponentsAreEqual(type, _value.Data(), instance);
    return type.Equals(_value.Data(), instance);
}

void PropertyBase::AddSelectionHandling() {
    // `last` starts as the present value, which is not told here that it is selected. Writing B
    // over A calls A's SetSelected(false), then B's SetSelected(true); Notify with B unchanged
    // tells B both in turn.
    OnValueChangedEvent().Add([last = AsSelectable(_value)](const Value& value) mutable {
        if (last)
            last->SetSelected(false);
        last = AsSelectable(value);
        if (last)
            last->SetSelected(true);
    });
}

PropertySubscription::PropertySubscription(Ptr<PropertyBase> property, Action<Value> onChange)
    : _property(std::move(property)), _onChange(std::move(onChange)) {
    _property->OnValueChangedEvent().Add(_onChange);
}

void PropertySubscription::Fire() const {
    _onChange(Value(_property->GetValue()));
}

void PropertySubscription::Dispose() {
    // An empty or already disposed subscription skips this, so a second Dispose does nothing.
    if (_property)
        _property->OnValueChangedEvent().Remove(_onChange);
    *this = {};
}

} // namespace Nivora::DataBinding
