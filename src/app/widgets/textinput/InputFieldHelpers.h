#pragma once

#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace Velk {

/// Scrolls the view around a multi-line field so that the caret's line stays in sight.
class InputFieldCaretScroller : public Component {
private:
    VELK_REFLECT(InputFieldCaretScroller);
    void EndOfFrameStep() override;
    void ScrollToCaret();

    Handle<InputField> m_Field;
    Handle<ScrollRect> m_Scroll;

    int prevPos = 0;
};

/// Sizes the field beside it to its text whenever that changes: wider up to a limit, then taller.
class FlexibleInputField : public UIComponent {
protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(FlexibleInputField);
    void Fit(const std::string& text);

    float m_MinWidth = 0;
    float m_MaxWidth = 0;
    float m_MinHeight = 0;

    Handle<InputField> m_Field;
};

/// Moves on to the next field as soon as one is full.
class UIAutoInputFieldSwitcher : public Component {
protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIAutoInputFieldSwitcher);
    void OnValueChanged(const std::string& text);
    void AfterFrameStep() override;

    Handle<InputField> m_InputField;
    Handle<InputField> m_NextInputField;

    bool m_IsSwitchDue = false;
};

} // namespace Velk
