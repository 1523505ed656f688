#include "framework/binding/elements/ActivateBinders.h"

#include "engine/scene/Instantiate.h"
#include "framework/logging/Log.h"

namespace Nivora::DataBinding {

VELK_REGISTER(ActivateBinder) {}

VELK_REGISTER(ActivateIntBinder) {}

VELK_REGISTER(ActivateObjectBinder) {
    VELK_FIELDS(_inverse);
}

VELK_REGISTER(ActivateEnumBinder) {
    VELK_FIELDS(enumValue, typeString, m_comparativeType, m_inverse);
}

void ActivateEnumBinder::OnValueChanged(const Value& value) {
    if (value.HasValue() && value.Type()->Kind() != TypeKind::Enum) {
        LogFailure(value);
        throw InvalidCastException("A " + value.Type()->FullName() + " is not an enumeration");
    }
    const Value name = value.HasValue() ? Value(value.ToString()) : Value();
    GetSceneObject()->SetActive(ComparativeTypeExtention::CompareTo(m_comparativeType, enumValue, name) != m_inverse);
}

VELK_REGISTER(ActivateStringEmptyBinder) {
    VELK_FIELDS(_inverse);
}

void ActivateStringEmptyBinder::OnValueChanged(const std::optional<std::string>& value) {
    GetSceneObject()->SetActive((value && value->empty()) != _inverse);
}

VELK_REGISTER(ActivateOtherSceneObjectBinder) {
    VELK_FIELDS(_target);
}

void ActivateOtherSceneObjectBinder::OnFlagChanged(bool isOn) {
    if (_target)
        _target->SetActive(isOn);
}

VELK_REGISTER(ActivateCollectionCountBinder) {
    VELK_FIELDS(_inverse);
}

void ActivateCollectionCountBinder::Refresh() {
    GetSceneObject()->SetActive((GetCollection() && !GetCollection()->IsEmpty()) != _inverse);
}

VELK_REGISTER(SelectChildActivateBinder) {}

void SelectChildActivateBinder::OnValueChanged(const int& value) {
    for (int i = 0; i < GetTransform()->ChildCount(); ++i)
        GetTransform()->GetChild(i)->GetSceneObject()->SetActive(i == value);
}

VELK_REGISTER(PrefabSelectBinder) {
    VELK_FIELDS(_offsetIndex, _prefabs);
}

void PrefabSelectBinder::OnValueChanged(const int& value) {
    Destroy(std::exchange(_activeObject, nullptr));
    const std::int64_t index = std::int64_t(value) + _offsetIndex;
    const bool exists = index >= 0 && index < std::ssize(_prefabs);
    GetSceneObject()->SetActive(exists);
    if (exists)
        _activeObject = Instantiate(_prefabs[index], GetTransform());
}

VELK_REGISTER(ActivateComponentBinder) {
    VELK_FIELDS(_behaviours);
}

void ActivateComponentBinder::OnFlagChanged(bool isOn) {
    for (const Handle<Component>& component : _behaviours)
        component->SetEnabled(isOn);
}

VELK_REGISTER(ComponentEnableBinder) {
    VELK_FIELDS(_target);
}

void ComponentEnableBinder::HandleComponent(const Handle<Component>& component) {
    _target = component.Is<Transform>() ? nullptr : component;
}

void ComponentEnableBinder::OnFlagChanged(bool isOn) {
    if (_target) {
        _target->SetEnabled(isOn);
        return;
    }
    VELK_LOG_WITH(Warning, BinderLog(), this, "【ComponentEnableBinder】Target is null. name={0}, path={1}",
                  GetSceneObject()->Name(), Path());
}

} // namespace Nivora::DataBinding
