/*
 * Wires toggles, buttons, input fields and value setters to properties. OnValueChanged carries a
 * property's value to the widget; the two-way binders also subscribe to the widget in OnAwake and
 * send its changes back through ApplyValue.
 */
#include "app/binding/elements/ControlBinders.h"

#include "app/widgets/buttons/UISyncButtonColor.h"

namespace Velk {

VELK_REGISTER(InputFieldBinder) {}
VELK_REGISTER(IntBinder) {}
VELK_REGISTER(InteractToggleObjectBinder) {}
VELK_REGISTER(ToggleObjectBinder) {}
VELK_REGISTER(UIToggleContentBinder) {}
VELK_REGISTER(UIToggleImageBinder) {}
VELK_REGISTER(UIToggleGroupBinder) {}
VELK_REGISTER(UIToggleGroupBidirectionalBinder) {}

VELK_REGISTER(ButtonInteractableBinder) {
    VELK_FIELDS(m_Inverse);
}

VELK_REGISTER(AllowOffToggleGroupIntBinder) {
    VELK_FIELDS(_key);
}

void AllowOffToggleGroupIntBinder::OnAwake() {
    Element()->onValueChanged.Add(this, &AllowOffToggleGroupIntBinder::OnToggled);
}

void AllowOffToggleGroupIntBinder::OnValueChanged(const int& key) {
    if (key == _key) {
        Element()->SetIsOn(true);
    }
}

// Going off writes 0 only when there is no group or the group has no active toggle. If the toggle
// with key 2 is already active when the one with key 1 goes off, the property therefore keeps its
// 2.
void AllowOffToggleGroupIntBinder::OnToggled(bool isOn) {
    if (isOn) {
        ApplyValue(_key);
    } else if (!Element()->Group() || !Element()->Group()->ActiveToggle()) {
        ApplyValue(0);
    }
}

VELK_REGISTER(ButtonDisableColorBinder) {
    VELK_FIELDS(m_Inverse);
}

void ButtonDisableColorBinder::OnValueChanged(const bool& value) {
    StateColors colors = Element()->Colors();
    for (const auto state : {&StateColors::normal, &StateColors::highlighted, &StateColors::pressed}) {
        // With m_Inverse false, true paints the state in the disabled colour and false restores
        // its own; m_Inverse swaps the two. The own colours come from the copy made in OnAwake,
        // because after painting the button's current ones are already overwritten.
        colors.*state = value != m_Inverse ? colors.disabled : m_OwnColors.*state;
    }
    Element()->SetColors(colors);
    if (const Handle<UISyncButtonColor> sync = GetComponent<UISyncButtonColor>()) {
        sync->ImmediateUpdate();
    }
}

void InputFieldBinder::OnAwake() {
    Element()->onValueChanged.Add(this, &InputFieldBinder::ApplyValue);
}

void IntBinder::OnValueChanged(const int& value) {
    if (Element()) {
        Element()->Set(value);
    }
}

VELK_REGISTER(Vector2Binder) {
    VELK_FIELDS(m_Component);
}

void Vector2Binder::OnValueChanged(const Vector2& value) {
    if (const auto setter = m_Component ? m_Component : GetComponent<IVector2ContextSetter>()) {
        setter->Set(value);
    }
}

void InteractToggleObjectBinder::OnAwake() {
    Element()->AddOnToggle({this, &InteractToggleObjectBinder::ApplyValue});
}

void UIToggleGroupBidirectionalBinder::OnAwake() {
    Element()->onChangeToggle.Add(this, [this](int index, bool isOn) {
        // Only the toggle that came on has an index worth storing, so reports of one going off are
        // skipped.
        if (isOn) {
            ApplyValue(index);
        }
    });
}

} // namespace Velk
