#pragma once

#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/binding/elements/BinderSettings.h"

namespace Nivora::DataBinding {

/// The selectable of its own node or, with a target, that one: a binder below a node whose own context binder holds
/// the value reaches the node's button so.
class InteractableBinder final : public FlagBinder {
private:
    VELK_REFLECT(InteractableBinder);

    void OnAwake() override { _selectable = _target ? _target : GetComponent<Selectable>(); }
    void OnFlagChanged(bool isOn) override {
        if (_selectable)
            _selectable->SetInteractable(isOn);
    }

    Handle<Selectable> _target;
    Handle<Selectable> _selectable;
};

class InteractableIntBinder final : public ComparingBinder {
private:
    void OnAwake() override { _selectable = GetComponent<Selectable>(); }
    void OnFlagChanged(bool holds) override { _selectable->SetInteractable(holds); }

    Handle<Selectable> _selectable;
};

class ToggleBinder final : public BidirectionalBinder<bool> {
public:
    bool Inverse() const { return _inverse; }
    void SetInverse(bool inverse) { _inverse = inverse; }

private:
    VELK_REFLECT(ToggleBinder);

    void OnAwake() override;
    void OnValueChanged(const bool& value) override { _toggle->SetIsOn(value != _inverse); }

    bool _inverse = false;
    Handle<Toggle> _toggle;
};

/// One choice among several: on exactly while the value is its key. Turning it on writes the key.
class ToggleIntBinder : public BidirectionalBinder<int> {
protected:
    void OnAwake() override;
    void OnValueChanged(const int& value) override { _target->SetIsOn(value == _key); }

    int _key = 0;
    Handle<Toggle> _target;

private:
    VELK_REFLECT(ToggleIntBinder);
};

/// The same, but it leaves turning off to the toggle's group.
class ToggleGroupIntBinder final : public ToggleIntBinder {
private:
    void OnValueChanged(const int& value) override;
};

class SliderBinder final : public BidirectionalBinder<float> {
private:
    void OnAwake() override;
    void OnValueChanged(const float& value) override { _slider->SetValue(value); }

    Handle<Slider> _slider;
};

class ScrollbarValueBinder final : public BidirectionalBinder<float> {
public:
    const Handle<Scrollbar>& Target() const { return _target; }
    void SetTarget(const Handle<Scrollbar>& target) { _target = target; }

private:
    VELK_REFLECT(ScrollbarValueBinder);

    void OnAwake() override;
    void OnStart() override;
    void OnValueChanged(const float& value) override { _target->SetValue(value); }

    Handle<Scrollbar> _target;
};

/// Scrolls its scroll rectangle so that the content's child of that index stands at the top of the viewport, or as
/// near as the content's ends allow. A child that is not there yet is waited for.
class ScrollRectIndexBinder final : public Binder<int> {
private:
    VELK_REFLECT(ScrollRectIndexBinder);

    void OnAwake() override;
    void OnValueChanged(const int& index) override;
    void AfterFrameStep() override;
    /// False while the child is missing.
    bool ScrollTo(int index) const;

    Handle<ScrollRect> _target;
    std::optional<int> m_PendingIndex;
};

/// An input field's text, both ways.
class MeshTextInputBinder final : public BidirectionalBinder<std::string> {
private:
    void OnAwake() override;
    void OnValueChanged(const std::string& text) override { _target->SetText(text); }

    Handle<InputField> _target;
};

/// An input field's text, from the view model only.
class InputFieldTextBinder final : public Binder<std::string> {
private:
    void OnAwake() override { _inputField = GetComponent<InputField>(); }
    void OnValueChanged(const std::string& text) override { _inputField->SetText(text); }

    Handle<InputField> _inputField;
};

} // namespace Nivora::DataBinding
