#include "framework/binding/elements/ControlBinders.h"

namespace Nivora::DataBinding {

VELK_REGISTER(InteractableBinder) {
    VELK_FIELDS(_target);
}

VELK_REGISTER(InteractableIntBinder) {}

VELK_REGISTER(ToggleBinder) {
    VELK_FIELDS(_inverse);
}

void ToggleBinder::OnAwake() {
    _toggle = GetComponent<Toggle>();
    _toggle->onValueChanged.Add(this, [this](bool isOn) { ApplyValue(isOn != _inverse); });
}

VELK_REGISTER(ToggleIntBinder) {
    VELK_FIELDS(_key);
}

void ToggleIntBinder::OnAwake() {
    _target = GetComponent<Toggle>();
    _target->onValueChanged.Add(this, [this](bool isOn) {
        if (isOn)
            ApplyValue(_key);
    });
}

VELK_REGISTER(ToggleGroupIntBinder) {}

void ToggleGroupIntBinder::OnValueChanged(const int& value) {
    if (value == _key)
        _target->SetIsOn(true);
}

VELK_REGISTER(SliderBinder) {}

void SliderBinder::OnAwake() {
    _slider = GetComponent<Slider>();
    _slider->onValueChanged.Add(this, &SliderBinder::ApplyValue);
}

VELK_REGISTER(ScrollbarValueBinder) {
    VELK_FIELDS(_target);
}

void ScrollbarValueBinder::OnAwake() {
    if (!_target)
        _target = GetComponent<Scrollbar>();
}

void ScrollbarValueBinder::OnStart() {
    _target->onValueChanged.Add(this, &ScrollbarValueBinder::ApplyValue);
}

VELK_REGISTER(MeshTextInputBinder) {}

void MeshTextInputBinder::OnAwake() {
    _target = GetComponent<InputField>();
    _target->onValueChanged.Add(this, &MeshTextInputBinder::ApplyValue);
}

VELK_REGISTER(InputFieldTextBinder) {}

} // namespace Nivora::DataBinding
