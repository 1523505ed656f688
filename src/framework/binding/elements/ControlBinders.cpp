/*
 * Ties bound values to widgets, in several binders both ways. A bound value reaches
 * OnValueChanged, which sets the widget; a change in the widget comes back through its
 * onValueChanged listener into ApplyValue. The widget must be looked up before its listener is
 * added.
 */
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
    // The flip applies in both directions, so with _inverse a toggle turned on writes false, and
    // false shows it as on.
    _toggle->onValueChanged.Add(this, [this](bool isOn) { ApplyValue(isOn != _inverse); });
}

VELK_REGISTER(ToggleIntBinder) {
    VELK_FIELDS(_key);
}

void ToggleIntBinder::OnAwake() {
    _target = GetComponent<Toggle>();
    _target->onValueChanged.Add(this, [this](bool isOn) {
        // With toggles for keys 1 and 2, moving from 1 to 2 writes only 2; the one going off stays
        // silent, or it would overwrite the new choice with its own key.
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
    // Listens to the target held at this point, so SetTarget has to come earlier for changes to be
    // written back.
    _target->onValueChanged.Add(this, &ScrollbarValueBinder::ApplyValue);
}

VELK_REGISTER(ScrollRectIndexBinder) {
    VELK_FIELDS(_target);
}

void ScrollRectIndexBinder::OnAwake() {
    if (!_target)
        _target = GetComponent<ScrollRect>();
}

void ScrollRectIndexBinder::OnValueChanged(const int& index) {
    // Remembered before the attempt, so that AfterFrameStep can retry it; a newer index replaces
    // one still waiting.
    m_PendingIndex = index;
    if (ScrollTo(index))
        m_PendingIndex.reset();
}

void ScrollRectIndexBinder::AfterFrameStep() {
    if (m_PendingIndex && ScrollTo(*m_PendingIndex))
        m_PendingIndex.reset();
}

bool ScrollRectIndexBinder::ScrollTo(int index) const {
    const Handle<RectTransform>& content = _target ? _target->Content() : nullptr;
    // A negative index counts as done and leaves nothing pending, while one past the last child
    // returns false and waits.
    if (!content || index < 0 || index >= content->ChildCount())
        return index < 0;
    const Handle<RectTransform> child = content->GetChild(index).As<RectTransform>();
    if (!child)
        return true;
    // Heights in the content's own space, its top at the rectangle's top edge.
    const float travel = content->GetRect().Size().y - _target->Viewport()->GetRect().Size().y;
    // Content no taller than the viewport has nowhere to scroll, and a zero travel must not reach
    // the division below.
    if (!(travel > 0))
        return true;
    const float fromTop = content->GetRect().YMax() - child->BoundsIn(*content).YMax();
    // 1 is the top and 0 the bottom: with a travel of 600, a child 150 down gives 0.75, and one
    // 900 down gives -0.5, clamped to 0.
    _target->SetVerticalNormalizedPosition(std::clamp(1 - fromTop / travel, 0.0f, 1.0f));
    return true;
}

VELK_REGISTER(MeshTextInputBinder) {}

void MeshTextInputBinder::OnAwake() {
    _target = GetComponent<InputField>();
    _target->onValueChanged.Add(this, &MeshTextInputBinder::ApplyValue);
}

VELK_REGISTER(InputFieldTextBinder) {}

} // namespace Nivora::DataBinding
