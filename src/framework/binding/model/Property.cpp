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

PropertyBase::PropertyBase(ViewModel* owner, std::string_view name, Value value)
    : m_Owner(owner), _value(std::move(value)) {
    owner->RegisterProperty(name, *this);
}

void PropertyBase::SetValue(Value value) {
    if (value.Data() ? Holds(*value.Type(), value.Data()) : value == _value)
        return;
    _value = value;
    _onValueChangedEvent(value);
}

void PropertyBase::Notify() const {
    _onValueChangedEvent(Value(_value)); // a copy, since a callback may write the property
}

bool PropertyBase::Holds(const TypeInfo& type, const void* instance) const {
    if (!_value.Data() || _value.StoredType() != &type)
        return false;
    if (type == TypeOf<Color>() || type == TypeOf<Vector2>())
        return ComponentsAreEqual(type, _value.Data(), instance);
    return type.Equals(_value.Data(), instance);
}

void PropertyBase::AddSelectionHandling() {
    _onValueChangedEvent.Add([last = AsSelectable(_value)](const Value& value) mutable {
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
    if (_property)
        _property->OnValueChangedEvent().Remove(_onChange);
    *this = {};
}

} // namespace Nivora::DataBinding
