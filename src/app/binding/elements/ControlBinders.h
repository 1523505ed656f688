/*
 * Declares the binders between properties and interactive widgets. Those on ElementBinder only
 * push a value to the widget, while those on TwoWayElementBinder also listen to it from OnAwake
 * on. Vector2Binder stands apart: it derives from Binder and finds its target through a handle of
 * its own.
 */
#pragma once

#include "app/binding/BindingSources.h"
#include "app/binding/elements/ElementBinder.h"
#include "app/widgets/toggles/UIToggleGroup.h"
#include "app/widgets/toggles/UIToggles.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"

namespace Velk {

/// One toggle of a group that may have none on: the property holds the key of the one that is on, or 0.
class AllowOffToggleGroupIntBinder : public TwoWayElementBinder<int, Toggle> {
    VELK_REFLECT(AllowOffToggleGroupIntBinder);
    void OnAwake() override;
    void OnValueChanged(const int& key) override;
    void OnToggled(bool isOn);

    // 0 also means that no toggle is on, so a toggle needs a key other than 0, and one that no
    // other toggle of its group has.
    int _key = 0;
};

/// Makes a button look disabled while it stays interactable.
class ButtonDisableColorBinder : public ElementBinder<bool, Button> {
    VELK_REFLECT(ButtonDisableColorBinder);
    // Has to run before the first value is applied: a copy taken after painting would hold the
    // disabled colour, and nothing could restore the button's own.
    void OnAwake() override { m_OwnColors = Element()->Colors(); }
    void OnValueChanged(const bool& value) override;

    bool m_Inverse = false;
    StateColors m_OwnColors;
};

class ButtonInteractableBinder : public ElementBinder<bool, Button> {
    VELK_REFLECT(ButtonInteractableBinder);
    // The inequality works as an optional negation: true gives true while m_Inverse is false, and
    // false while it is true.
    void OnValueChanged(const bool& value) override { Element()->SetInteractable(value != m_Inverse); }

    bool m_Inverse = false;
};

class InputFieldBinder : public TwoWayElementBinder<std::string, InputField> {
    void OnAwake() override;
    void OnValueChanged(const std::string& text) override { Element()->SetText(text); }
};

class IntBinder : public ElementBinder<int, IIntContextSetter> {
    void OnValueChanged(const int& value) override;
};

class Vector2Binder : public Binder<Vector2> {
    VELK_REFLECT(Vector2Binder);
    void OnValueChanged(const Vector2& value) override;

    // May stay unset: the setter is then looked up on the binder's own object for each value, and
    // the result is not stored here.
    Handle<IVector2ContextSetter> m_Component;
};

class InteractToggleObjectBinder : public TwoWayElementBinder<bool, IUIToggle> {
    void OnAwake() override;
    void OnValueChanged(const bool& isOn) override { Element()->Set(isOn); }
};

template <class TToggle>
class ToggleBinderOf : public ElementBinder<bool, TToggle> {
    // Element comes from a base that depends on TToggle, so it has to be reached through this->.
    void OnValueChanged(const bool& isOn) override { this->Element()->Set(isOn); }
};

class ToggleObjectBinder : public ToggleBinderOf<IUIToggle> {};
class UIToggleContentBinder : public ToggleBinderOf<UIToggleContent> {};
class UIToggleImageBinder : public ToggleBinderOf<UIToggleImage> {};

class UIToggleGroupBinder : public ElementBinder<int, UIToggleGroup> {
    void OnValueChanged(const int& index) override { Element()->Select(index); }
};

class UIToggleGroupBidirectionalBinder : public TwoWayElementBinder<int, UIToggleGroup> {
    void OnAwake() override;
    void OnValueChanged(const int& index) override { Element()->Select(index); }
};

} // namespace Velk
